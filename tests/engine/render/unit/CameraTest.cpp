/*
 * Checks camera projection, the choice of the main camera, a renderer without a window and
 * textures held in memory, all without a GL context. The camera tests share a fixture that owns an
 * engine and a helper that creates a named object, places it and attaches a camera. Expected
 * viewport points run from 0 to 1 across the view, with 0.5 at the centre and z as the distance
 * ahead of the camera.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  Camera* Add(const char* name, Vec3 at = {0, 0, 0}) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetLocalPosition(at);
    return go->AddComponent<Camera>();
  }
  Engine engine_{1};
};

TEST_F(CameraTest, ProjectsAlongItsForwardWithRightOnTheRight) {
  Camera* cam = Add("cam", {0, 2, -10});
  Vec3 p = cam->WorldToViewportPoint({0, 2, 10});
  EXPECT_NEAR(p.x, 0.5f, 1e-5f);
  EXPECT_NEAR(p.y, 0.5f, 1e-5f);
  // The camera stands at z = -10 and the point at z = 10, so the depth is 20.
  EXPECT_NEAR(p.z, 20, 1e-4f);
  EXPECT_GT(cam->WorldToViewportPoint({1, 2, 10}).x, 0.5f);
  EXPECT_GT(cam->WorldToViewportPoint({0, 3, 10}).y, 0.5f);
  // The top edge of a 60 degree view at distance 20 is 20 tan 30 above the axis.
  EXPECT_NEAR(cam->WorldToViewportPoint({0, 2 + 20 * std::tan(30 * kDeg2Rad), 10}).y, 1.0f, 1e-4f);
  // The centre of a screen 1080 pixels wide.
  EXPECT_NEAR(cam->WorldToScreenPoint({0, 2, 10}).x, 540, 1e-2f);

  cam->transform().SetLocalEulerAngles({0, 90, 0});  // now looking along +x
  p = cam->WorldToViewportPoint({10, 2, -10});
  EXPECT_NEAR(p.x, 0.5f, 1e-4f);
  EXPECT_NEAR(p.z, 10, 1e-4f);
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheHeight) {
  Camera* cam = Add("ortho");
  cam->orthographic = true;
  cam->orthographicSize = 4;
  // The point is 4 above the axis and the half height is 4, so it lies on the top edge at any
  // distance.
  EXPECT_NEAR(cam->WorldToViewportPoint({0, 4, 5}).y, 1.0f, 1e-5f);
  EXPECT_NEAR(cam->WorldToViewportPoint({0, 4, 50}).y, 1.0f, 1e-5f) << "no perspective";
}

TEST_F(CameraTest, TargetTextureSetsTheAspect) {
  Camera* cam = Add("preview");
  EXPECT_NEAR(cam->aspect(), 1080.0f / 1920.0f, 1e-6f);
  cam->targetTexture = RenderTexture::Create(200, 100);
  EXPECT_NEAR(cam->aspect(), 2.0f, 1e-6f);
  // The centre is now half of the texture's 200 pixels, not half the screen width.
  EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 10}).x, 100, 1e-3f);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheLowestScreenCamera) {
  Camera* a = Add("a");
  Camera* b = Add("b");
  a->depth = 2;
  b->depth = 1;
  Camera* t = Add("target");
  // The lowest depth of the three, yet never picked, because this camera draws into a texture.
  t->depth = -5;
  t->targetTexture = RenderTexture::Create(8, 8);
  EXPECT_EQ(Camera::main(), b);
  a->gameObject().SetTag("MainCamera");
  // The tag outranks depth: this camera has 2, the other 1.
  EXPECT_EQ(Camera::main(), a);
  a->SetEnabled(false);
  EXPECT_EQ(Camera::main(), b);
  // Three cameras were made; the disabled one is left out of the list, while the one drawing to a
  // texture still counts.
  EXPECT_EQ(Camera::All().size(), 2u);
}

TEST_F(CameraTest, RendererWithoutWindowDrawsNothingAndHasNoScreenshot) {
  Renderer* r = Renderer::Install(engine_);
  EXPECT_EQ(Renderer::TryGet(), r);
  Camera* cam = Add("cam");
  int overlayRuns = 0;
  const int id = r->AddOverlay([&] { ++overlayRuns; });
  engine_.Frame(1.0 / 60);
  EXPECT_EQ(r->framesDrawn(), 0);
  EXPECT_EQ(overlayRuns, 0);
  EXPECT_FALSE(cam->Render());
  EXPECT_EQ(r->ReadFrame().width, 0);
  EXPECT_FALSE(r->SaveScreenshot(::testing::TempDir() + "none.png"));
  // The callback holds a reference to a local counter, so it is removed before that counter goes
  // out of scope.
  r->RemoveOverlay(id);
}

TEST(TextureTest, PixelsLiveOnTheCpu) {
  Texture t(4, 2, Color(0, 0, 1, 1));
  EXPECT_EQ(t.GetPixel(3, 1), Color(0, 0, 1, 1));
  t.SetPixel(1, 0, Color(1, 0, 0, 1));
  t.SetPixel(9, 9, Color(1, 1, 1, 1));  // ignored
  EXPECT_EQ(t.GetPixel(1, 0), Color(1, 0, 0, 1));
  // Reading outside the texture gives transparent black, where writing outside does nothing.
  EXPECT_EQ(t.GetPixel(-1, 0), Color(0, 0, 0, 0));
  const uint64_t v = t.version();
  t.Resize(8, 8);
  EXPECT_GT(t.version(), v);
  EXPECT_EQ(t.GetPixel(1, 0), Color(1, 0, 0, 1)) << "old pixels stay bottom-left";
  // Pixels gained by resizing are transparent black, not the blue the texture was first filled
  // with.
  EXPECT_EQ(t.GetPixel(7, 7), Color(0, 0, 0, 0));
  EXPECT_EQ(t.glHandle(), 0u) << "no context, no GL texture";
}

}  // namespace
}  // namespace engine
