/*
 * Draws small scenes in a real window with the framework's grayscale, blur and bloom components on
 * the camera, and judges the pictures by counting pixels that satisfy a predicate. A test builds
 * its scene, counts a frame drawn without a visible effect, then turns the effect on and compares
 * the new count with a margin. Reading a frame also advances the engine by one step, so the number
 * of Frame calls decides how far an animation gets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/PixelImage.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Shader.hpp"
#include "engine/tween/TweenModule.hpp"
#include "framework/Bloom.hpp"
#include "framework/Blur.hpp"
#include "framework/Grayscale.hpp"

namespace Quib::test {
namespace {

using engine::Color;
using engine::PixelImage;

// Pixels of the picture for which `pred` holds.
int Count(const PixelImage& img, const std::function<bool(const Color&)>& pred) {
  int n = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) n += pred(img.At(x, y)) ? 1 : 0;
  return n;
}

// Measures the gap between the strongest and weakest channel: a grey has none, and the scene's
// background (0.05, 0.05, 0.1) has 0.05, so it is not counted.
bool Coloured(const Color& c) {
  return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.15f;
}

// The framework's effects on a real camera in a window: a red box and a blue sphere, or one
// bright unlit square on black for blur and bloom.
class PostEffectWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<engine::Engine>(7);
    try {
      window_ = std::make_unique<engine::Window>(270, 480, "framework effects");
    } catch (const std::exception& e) {
      // Ends SetUp early; googletest then leaves out the test body, which would need the renderer
      // and camera set below.
      GTEST_SKIP() << "no display: " << e.what();
    }
    renderer_ = engine::Renderer::Install(*engine_);
    engine::TweenModule::Install(*engine_);
    auto* go = engine::GameObject::Create("camera");
    go->SetTag("MainCamera");
    go->transform().SetLocalPosition({0, 0, -10});
    camera_ = go->AddComponent<engine::Camera>();
  }
  // The engine goes first, while the window and its GL context still exist; destroying the members
  // by default would take the window first, as it is declared later.
  void TearDown() override {
    engine_.reset();
    window_.reset();
  }

  engine::MeshRenderer* AddMesh(const char* name, std::shared_ptr<engine::Mesh> mesh, Color color, engine::Vec3 at,
                                bool unlit = false) {
    auto* go = engine::GameObject::Create(name);
    go->transform().SetLocalPosition(at);
    go->AddComponent<engine::MeshFilter>(std::move(mesh));
    auto mat = engine::Material::Create(name);
    mat->SetColor(color);
    if (unlit) mat->SetShader(engine::Shader::Find("Quib/Unlit"));
    return go->AddComponent<engine::MeshRenderer>(mat);
  }
  void ColourScene() {
    camera_->backgroundColor = Color(0.05f, 0.05f, 0.1f, 1);
    AddMesh("box", engine::Primitives::Box({3, 3, 3}), Color(1, 0.2f, 0), {-1.5f, 0, 0});
    AddMesh("sphere", engine::Primitives::Sphere(1.5f), Color(0, 0.3f, 1), {1.5f, 0, 0});
  }
  void BrightSquare() {
    camera_->backgroundColor = Color(0, 0, 0, 1);
    // Unlit white on black leaves intermediate shades at the edges at most, which gives the blur
    // test a low starting count.
    AddMesh("white", engine::Primitives::Box({2, 2, 0.1f}), Color(1, 1, 1), {0, 0, 0}, true);
  }
  PixelImage Frame() {
    engine_->Frame(1.0 / 60.0);
    return renderer_->ReadFrame();
  }

  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::Window> window_;
  engine::Renderer* renderer_ = nullptr;
  engine::Camera* camera_ = nullptr;
};

TEST_F(PostEffectWindowTest, GrayscaleAnimatedToOneTakesTheColourOut) {
  ColourScene();
  auto* gray = camera_->gameObject().AddComponent<Post::Grayscale>();
  const int colouredAtZero = Count(Frame(), Coloured);
  ASSERT_GT(colouredAtZero, 5000) << "the scene did not draw";
  gray->Animate(0.5, 1);
  PixelImage img;
  // 40 frames are about 0.67 s, past the 0.5 given to Animate, so the last picture shows the
  // finished value.
  for (int i = 0; i < 40; ++i) img = Frame();
  EXPECT_FLOAT_EQ(gray->intensity, 1);
  EXPECT_EQ(Count(img, Coloured), 0);
  EXPECT_GT(Count(img, [](const Color& c) { return c.r > 0.1f; }), 5000);  // still a picture
}

TEST_F(PostEffectWindowTest, BlurSoftensTheEdgesOfASquare) {
  BrightSquare();
  auto grey = [](const Color& c) { return c.r > 0.1f && c.r < 0.9f; };
  const int sharp = Count(Frame(), grey);
  auto* blur = camera_->gameObject().AddComponent<Post::Blur>();
  blur->horizontalStep = 2;
  blur->verticalStep = 2;
  blur->radius = 3;
  EXPECT_GT(Count(Frame(), grey), sharp + 300);
  blur->radius = 0;  // the copy path
  // Radius 0 must bring the count back near the sharp one, within 100 pixels, though the component
  // is still attached.
  EXPECT_LT(Count(Frame(), grey), sharp + 100);
}

TEST_F(PostEffectWindowTest, BloomSpreadsLightAndMoreWithExtraBlur) {
  BrightSquare();
  auto lit = [](const Color& c) { return c.r > 0.05f; };
  const int plain = Count(Frame(), lit);
  auto* bloom = camera_->gameObject().AddComponent<Post::Bloom>();
  bloom->intensity = 1;
  bloom->threshhold = 0.5f;
  bloom->blur = 1;
  const int bloomed = Count(Frame(), lit);
  EXPECT_GT(bloomed, plain + 300);
  bloom->extraBlur = true;
  EXPECT_GT(Count(Frame(), lit), bloomed);
  bloom->threshhold = 1;  // the knee is clamped: still a finite picture
  const PixelImage img = Frame();
  // A picture gone black would have no lit pixels; half the plain count proves the square is still
  // there.
  EXPECT_GT(Count(img, lit), plain / 2);
}

}  // namespace
}  // namespace Quib::test
