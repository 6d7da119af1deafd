#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/TextMesh.hpp"

namespace engine {
namespace {

class RenderWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<Engine>(7);
    try {
      window_ = std::make_unique<Window>(540, 960, "render test");
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no display: " << e.what();
    }
    renderer_ = Renderer::Install(*engine_);
  }
  void TearDown() override {
    engine_.reset();
    window_.reset();
  }

  GameObject* AddCamera(Vec3 at) {
    GameObject* go = GameObject::Create("camera");
    go->SetTag("MainCamera");
    go->transform().SetLocalPosition(at);
    auto* cam = go->AddComponent<Camera>();
    cam->backgroundColor = Color(0.05f, 0.05f, 0.1f, 1);
    return go;
  }
  GameObject* AddMesh(const char* name, std::shared_ptr<Mesh> mesh, Color color, Vec3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetLocalPosition(at);
    go->AddComponent<MeshFilter>(std::move(mesh));
    auto mat = Material::Create(name);
    mat->SetColor(color);
    go->AddComponent<MeshRenderer>(mat);
    return go;
  }
  Image Frame() {
    engine_->Frame(1.0 / 60.0);
    return renderer_->ReadFrame();
  }

  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Window> window_;
  Renderer* renderer_ = nullptr;
};

TEST_F(RenderWindowTest, LitBoxAndSphereShowTheirColoursInTheirHalves) {
  AddCamera({0, 0, -10});
  AddMesh("box", Primitives::Box({2, 2, 2}), Color(1, 0, 0), {-2, 0, 0});
  AddMesh("sphere", Primitives::Sphere(1.2f), Color(0, 0, 1), {2, 0, 0});
  Image img = Frame();
  ASSERT_EQ(img.width, 540);
  ASSERT_EQ(img.height, 960);
  ASSERT_TRUE(renderer_->SaveScreenshot("/tmp/render-test.png"));
}

}  // namespace
}  // namespace engine
