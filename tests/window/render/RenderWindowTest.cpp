/*
 * Draws small scenes with the engine's renderer in a real window, reads the pixels back and checks
 * counts, mean positions or single samples. The fixture opens the engine, window and renderer; a
 * test then adds a camera and objects, and may change a material or component and take further
 * frames to see the change. Picture coordinates start at the top left, while overlay coordinates
 * start at the bottom left, so samples of overlays are flipped in y. Three small post effects
 * defined here drive the built-in grayscale, blur and bloom shaders through OnRenderImage.
 */
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Batch2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/Graphics.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/PostEffect.hpp"
#include "engine/render/RenderSettings.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Shader.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TrailRenderer.hpp"

namespace engine {
namespace {

// Dark enough that none of the Reddish, Bluish and Whitish tests below accepts it: its strongest
// channel is 0.1 and they start at 0.3.
const Color kBackground(0.05f, 0.05f, 0.1f, 1);

bool IsBackground(const Color& c) {
  return std::abs(c.r - kBackground.r) < 0.02f && std::abs(c.g - kBackground.g) < 0.02f &&
         std::abs(c.b - kBackground.b) < 0.02f;
}
bool Reddish(const Color& c) { return c.r > 0.3f && c.r > 2 * c.g && c.r > 2 * c.b; }
bool Bluish(const Color& c) { return c.b > 0.3f && c.b > 2 * c.r && c.b > 2 * c.g; }
bool Whitish(const Color& c) { return c.r > 0.7f && c.g > 0.7f && c.b > 0.7f; }

// Pixels of `img` within [x0, x1) x [y0, y1) (top-left origin) for which `pred` holds.
int Count(const PixelImage& img, const std::function<bool(const Color&)>& pred, int x0 = 0, int y0 = 0, int x1 = -1,
          int y1 = -1) {
  // A negative bound stands for the picture's edge, so callers can give a left or top limit alone.
  if (x1 < 0) x1 = img.width;
  if (y1 < 0) y1 = img.height;
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += pred(img.At(x, y)) ? 1 : 0;
  return n;
}

// Mean x of the pixels for which `pred` holds, or -1.
float CentroidX(const PixelImage& img, const std::function<bool(const Color&)>& pred) {
  double sum = 0;
  int n = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x)
      if (pred(img.At(x, y))) sum += x, ++n;
  // -1 cannot be a real mean, since x starts at 0, so callers can tell an empty match from the
  // left edge.
  return n ? float(sum / n) : -1.0f;
}

// A post effect the way the game's camera components make them: a material of a named shader.
class GrayscaleEffect : public Behaviour, public PostEffect {
 public:
  std::shared_ptr<Material> material = Material::Create("grayscale", "Quib/PostProcessing/Grayscale");
  float intensity = 1;
  void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
    if (intensity == 0) return Graphics::Blit(source, destination);
    material->SetFloat("intensity", intensity);
    Graphics::Blit(source, destination, material.get());
  }
};

class BlurEffect : public Behaviour, public PostEffect {
 public:
  std::shared_ptr<Material> material = Material::Create("blur", "Quib/PostProcessing/Blur");
  void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
    material->SetFloat("horizontalStep", 2);
    material->SetFloat("verticalStep", 2);
    material->SetFloat("radius", 4);
    Graphics::Blit(source, destination, material.get());
  }
};

// Bright-pass into a quarter-size texture, blur it both ways, add it back.
class BloomEffect : public Behaviour, public PostEffect {
 public:
  std::shared_ptr<Material> material = Material::Create("bloom", "Quib/PostProcessing/Bloom");
  std::shared_ptr<RenderTexture> rt1, rt2;
  // Pass 1 writes the bright parts to rt2, pass 2 runs twice, across into rt1 and down into rt2,
  // and pass 0 combines source and rt2. The two textures alternate so that no pass reads the
  // texture it is writing.
  void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
    const int w = source.width() / 4, h = source.height() / 4;
    // Made on the first call and reused after it, so their size follows the first source: 135 x
    // 240 for a 540 x 960 window.
    if (!rt1) rt1 = RenderTexture::Create(w, h, 0), rt2 = RenderTexture::Create(w, h, 0);
    const float tx = 1.0f / float(source.width()), ty = 1.0f / float(source.height());
    const float threshold = 0.5f, intensity = 2.0f, b = 4.0f;
    // The last value is 2 / (1 - 0.5) = 4, which needs a threshold below 1.
    material->SetVector("_Parameter", {0, 0, threshold, intensity / (1 - threshold)});
    // The four offsets, split over two vectors, are the corners 1.5 source texels away in x and y.
    material->SetVector("_OffsetsA", {1.5f * tx, 1.5f * ty, -1.5f * tx, 1.5f * ty});
    material->SetVector("_OffsetsB", {-1.5f * tx, -1.5f * ty, 1.5f * tx, -1.5f * ty});
    Graphics::Blit(source, rt2.get(), material.get(), 1);
    // With b = 4 the taps lie 6 and 2 source texels to either side, which is 1.5 and 0.5 texels of
    // the quarter-size texture.
    material->SetVector("_OffsetsA", {1.5f * tx * b, 0, -1.5f * tx * b, 0});
    material->SetVector("_OffsetsB", {0.5f * tx * b, 0, -0.5f * tx * b, 0});
    Graphics::Blit(*rt2, rt1.get(), material.get(), 2);
    material->SetVector("_OffsetsA", {0, 1.5f * ty * b, 0, -1.5f * ty * b});
    material->SetVector("_OffsetsB", {0, 0.5f * ty * b, 0, -0.5f * ty * b});
    Graphics::Blit(*rt1, rt2.get(), material.get(), 2);
    material->SetTexture("_Bloom", rt2);
    Graphics::Blit(source, destination, material.get(), 0);
  }
};

class RenderWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { Open(540, 960); }
  // Render settings are shared by the whole process, so the fog test's values would otherwise
  // reach later tests.
  void TearDown() override {
    engine_.reset();
    window_.reset();
    RenderSettings::Get() = RenderSettings{};
  }
  // Starts afresh at a given size, closing the old engine before the old window as TearDown does.
  // If no window can be made, GTEST_SKIP returns from Open alone and window_ stays null, so a test
  // body that calls Open must check it before going on.
  void Open(int w, int h) {
    engine_.reset();
    window_.reset();
    engine_ = std::make_unique<Engine>(7);
    try {
      window_ = std::make_unique<Window>(w, h, "render test");
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no display: " << e.what();
    }
    renderer_ = Renderer::Install(*engine_);
  }

  // The camera keeps its default rotation and looks along +z: from z = -10 it faces the origin.
  Camera* AddCamera(Vec3 at) {
    GameObject* go = GameObject::Create("camera");
    go->SetTag("MainCamera");
    go->transform().SetLocalPosition(at);
    auto* cam = go->AddComponent<Camera>();
    cam->backgroundColor = kBackground;
    return cam;
  }
  MeshRenderer* AddMesh(const char* name, std::shared_ptr<Mesh> mesh, Color color, Vec3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetLocalPosition(at);
    go->AddComponent<MeshFilter>(std::move(mesh));
    auto mat = Material::Create(name);
    mat->SetColor(color);
    return go->AddComponent<MeshRenderer>(mat);
  }
  PixelImage Frame() {
    engine_->Frame(1.0 / 60.0);
    // Turns a GL error left by the drawing into a test failure, even when the picture looks right.
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    return renderer_->ReadFrame();
  }

  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Window> window_;
  Renderer* renderer_ = nullptr;
};

TEST_F(RenderWindowTest, SceneShowsLitBoxLeftSphereRightAndText) {
  AddCamera({0, 0, -10});
  AddMesh("box", Primitives::Box({2, 2, 2}), Color(1, 0, 0), {-2, 0, 0});
  AddMesh("sphere", Primitives::Sphere(1.2f), Color(0, 0, 1), {2, 0, 0});
  GameObject* label = GameObject::Create("label");
  label->transform().SetLocalPosition({0, 4, 0});
  label->AddComponent<TextMesh>("HELLO")->SetSize(1.5f);

  PixelImage img = Frame();
  ASSERT_EQ(img.width, 540);
  ASSERT_EQ(img.height, 960);
  const int half = img.width / 2;
  EXPECT_LT(Count(img, IsBackground), img.width * img.height * 9 / 10) << "picture is (nearly) blank";
  EXPECT_GT(Count(img, Reddish, 0, 0, half), 5000);
  EXPECT_EQ(Count(img, Reddish, half, 0), 0);
  EXPECT_GT(Count(img, Bluish, half, 0), 5000);
  EXPECT_EQ(Count(img, Bluish, 0, 0, half), 0);
  // The box is lit: its faces are not all one shade of red.
  EXPECT_GT(Count(img, [](const Color& c) { return Reddish(c) && c.r < 0.6f; }, 0, 0, half), 100);
  // The text sits above the middle of the picture.
  EXPECT_GT(Count(img, Whitish, 0, 0, img.width, img.height / 2), 300);
  EXPECT_EQ(Count(img, Whitish, 0, img.height / 2), 0);

  const std::string path = ::testing::TempDir() + "render_scene.png";
  ASSERT_TRUE(renderer_->SaveScreenshot(path));
  const PixelImage file = PixelImage::ReadFile(path);
  ASSERT_EQ(file.width, img.width);
  ASSERT_EQ(file.height, img.height);
  // x = 67 at mid height lies on the box at the left, so a file written mirrored would fail here.
  EXPECT_TRUE(Reddish(file.At(img.width / 8, img.height / 2)));
}

TEST_F(RenderWindowTest, GrayscaleAtFullIntensityGivesEqualChannelsAndOffLeavesColour) {
  Camera* cam = AddCamera({0, 0, -10});
  AddMesh("box", Primitives::Box({3, 3, 3}), Color(1, 0.2f, 0), {-1.5f, 0, 0});
  AddMesh("sphere", Primitives::Sphere(1.5f), Color(0, 0.3f, 1), {1.5f, 0, 0});
  auto* gray = cam->gameObject().AddComponent<GrayscaleEffect>();

  PixelImage img = Frame();
  int unequal = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const Color c = img.At(x, y);
      // 1.5 / 255 forgives one step of 8-bit rounding but not two.
      if (std::abs(c.r - c.g) > 1.5f / 255 || std::abs(c.g - c.b) > 1.5f / 255) ++unequal;
    }
  EXPECT_EQ(unequal, 0);
  EXPECT_GT(Count(img, [](const Color& c) { return c.r > 0.2f; }), 5000) << "the objects vanished";

  gray->intensity = 0;
  img = Frame();
  EXPECT_GT(Count(img, Reddish), 5000);
  // Full intensity on a disabled effect: if it still ran, no pixel could be blue.
  gray->SetEnabled(false);
  gray->intensity = 1;
  img = Frame();
  EXPECT_GT(Count(img, Bluish), 5000);
}

TEST_F(RenderWindowTest, CurvatureOnEveryMaterialMovesAFarObjectSideways) {
  AddCamera({0, 1, 0});
  AddMesh("far", Primitives::Box({4, 4, 4}), Color(1, 0, 0), {0, 1, 80});
  const float flat = CentroidX(Frame(), Reddish);
  ASSERT_GT(flat, 0);
  EXPECT_NEAR(flat, 270, 10);

  // The box at z = 80 is centred on x = 270 while flat. The bend is a float on each material, so
  // it is set on the whole list; changing it between frames must take effect on the next one.
  for (Material* m : Material::All()) m->SetFloat("_Curvature_x", 1.0f);
  const float bent = CentroidX(Frame(), Reddish);
  EXPECT_GT(bent, flat + 40) << "bend to +x moves the far box right";

  for (Material* m : Material::All()) m->SetFloat("_Curvature_x", -1.0f);
  EXPECT_LT(CentroidX(Frame(), Reddish), flat - 40);
}

TEST_F(RenderWindowTest, RoadReachingBehindTheCameraIsStillDrawn) {
  AddCamera({0, 2, 0});
  // Centre 150 units behind the camera, front edge 50 ahead.
  AddMesh("road", Primitives::Plane(10, 400, 1, 80), Color(1, 0, 0), {0, 0, -150});
  const PixelImage img = Frame();
  EXPECT_GT(Count(img, Reddish, 0, img.height / 2), 5000);
  // The camera looks level, so the horizon is the middle row; two rows above it are left out for
  // rounding at the edge.
  EXPECT_EQ(Count(img, Reddish, 0, 0, img.width, img.height / 2 - 2), 0) << "a road below the eye stays below the horizon";
}

TEST_F(RenderWindowTest, FarObjectsFadeIntoFog) {
  AddCamera({0, 1, 0});
  AddMesh("near", Primitives::Box({2, 2, 2}), Color(1, 0, 0), {-2, 1, 10});
  AddMesh("far", Primitives::Box({10, 10, 10}), Color(1, 0, 0), {6, 1, 200});
  RenderSettings& rs = RenderSettings::Get();
  rs.fog = true;
  rs.fogColor = Color(0, 1, 0);
  rs.fogStart = 20;
  rs.fogEnd = 150;
  // The near box at z = 10 lies before fogStart and stays red; the far one at 200 lies beyond
  // fogEnd and takes the fog colour entirely.
  const PixelImage img = Frame();
  EXPECT_GT(Count(img, Reddish, 0, 0, img.width / 2), 1000);
  EXPECT_EQ(Count(img, Reddish, img.width / 2, 0), 0);
  // Green here is the far box itself, which proves that it was drawn and not culled; the
  // background keeps its own dark colour.
  EXPECT_GT(Count(img, [](const Color& c) { return c.g > 0.9f && c.r < 0.1f; }, img.width / 2, 0), 50);
}

TEST_F(RenderWindowTest, LabelShaderFadesTextOutsideItsDepthBand) {
  AddCamera({0, 1, 0});
  auto label = [&](const char* name, Vec3 at) {
    Material* m = AddMesh(name, Primitives::Box({2, 2, 0.1f}), Color(1, 0, 0), at)->material();
    m->SetShader(Shader::Find("Quib/Label"));
    m->renderMode = RenderMode::Transparent;
    m->SetFloat("_FadeStart", 20);
    m->SetFloat("_FadeEnd", 40);
    return m;
  };
  Material* near = label("near", {-2, 1, 10});
  label("far", {6, 1, 60});
  const PixelImage img = Frame();
  EXPECT_GT(Count(img, Reddish, 0, 0, img.width / 2), 1000);
  EXPECT_EQ(Count(img, Reddish, img.width / 2, 0), 0) << "beyond the band the label is gone";

  // The near label is 10 units away, below _NearHide at 12, so it vanishes; the far one is already
  // past _FadeEnd.
  near->SetFloat("_NearHide", 12);
  near->SetFloat("_NearShow", 15);
  EXPECT_EQ(Count(Frame(), Reddish), 0) << "closer than the band the label is gone too";
}

TEST_F(RenderWindowTest, GlossAddsAHighlightOnlyWhereAsked) {
  AddCamera({0, 0, -10});
  MeshRenderer* ball = AddMesh("ball", Primitives::Sphere(3, 32, 24), Color(1, 0, 0), {0, 0, 0});
  // The material has no green, so green above 0.4 can come from an added highlight alone.
  auto highlight = [](const Color& c) { return c.g > 0.4f; };
  EXPECT_EQ(Count(Frame(), highlight), 0) << "a matte red ball has no light on its green channel";
  ball->material()->SetFloat("_Gloss", 1);
  EXPECT_GT(Count(Frame(), highlight), 20);
}

TEST_F(RenderWindowTest, VertexColoursChangedAtRunTimeShow) {
  AddCamera({0, 0, -10});
  MeshRenderer* r = AddMesh("box", Primitives::Box({4, 4, 4}), Color(1, 1, 1), {0, 0, 0});
  Mesh* own = r->gameObject().GetComponent<MeshFilter>()->mesh();
  // The material is white, so the colour seen is the mesh's own. The second SetColor comes after
  // the mesh was drawn once and must replace what the first frame used.
  own->SetColor(Color(1, 0, 0));
  EXPECT_GT(Count(Frame(), Reddish), 5000);
  own->SetColor(Color(0, 0, 1));
  const PixelImage img = Frame();
  EXPECT_EQ(Count(img, Reddish), 0);
  EXPECT_GT(Count(img, Bluish), 5000);
}

// A sprite keeps its quad while nothing changes, so a tint or a new sprite set after it was
// drawn must still reach the screen.
TEST_F(RenderWindowTest, SpriteChangedAfterItWasDrawnShows) {
  AddCamera({0, 0, -10});
  auto tex = Texture::Create(64, 64, Color(1, 1, 1));
  GameObject* go = GameObject::Create("sprite");
  auto* s = go->AddComponent<SpriteRenderer>(Sprite::Create(tex));
  go->transform().SetLocalScale({3, 3, 3});
  s->color = Color(1, 0, 0);
  const int red = Count(Frame(), Reddish);
  EXPECT_GT(red, 200);
  // Nothing changed since the last frame, so the kept quad must give the same pixel count.
  EXPECT_EQ(Count(Frame(), Reddish), red);

  s->color = Color(0, 0, 1);
  PixelImage img = Frame();
  EXPECT_EQ(Count(img, Reddish), 0);
  const int blue = Count(img, Bluish);
  EXPECT_GT(blue, 200);

  auto larger = Sprite::Create(tex);
  larger->pixelsPerUnit = 50;  // twice the size
  s->SetSprite(larger);
  // Half the pixels per unit doubles both sides and so quadruples the area; a factor of 3 leaves
  // room for the edges.
  EXPECT_GT(Count(Frame(), Bluish), blue * 3);
}

TEST_F(RenderWindowTest, BlurSoftensAnEdgeAndBloomSpreadsLight) {
  Camera* cam = AddCamera({0, 0, -10});
  cam->backgroundColor = Color(0, 0, 0);
  AddMesh("white", Primitives::Box({2, 2, 0.1f}), Color(1, 1, 1), {0, 0, 0})->material()->SetShader(
      Shader::Find("Quib/Unlit"));
  const PixelImage sharp = Frame();
  auto grey = [](const Color& c) { return c.r > 0.1f && c.r < 0.9f; };
  const int sharpGrey = Count(sharp, grey);

  auto* blur = cam->gameObject().AddComponent<BlurEffect>();
  EXPECT_GT(Count(Frame(), grey), sharpGrey + 500);
  // Switched off before bloom is added, so the last count shows bloom alone against the sharp
  // frame.
  blur->SetEnabled(false);

  cam->gameObject().AddComponent<BloomEffect>();
  const PixelImage bloomed = Frame();
  auto lit = [](const Color& c) { return c.r > 0.05f; };
  EXPECT_GT(Count(bloomed, lit), Count(sharp, lit) + 500);
}

TEST_F(RenderWindowTest, WorldRenderersEachDrawSomething) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> add;
  };
  const Case cases[] = {
      {"sprite",
       [](GameObject& go) {
         auto tex = Texture::Create(64, 64, Color(1, 0, 0));
         auto* s = go.AddComponent<SpriteRenderer>(Sprite::Create(tex));
         s->SetSprite(Sprite::Create(tex));
         go.transform().SetLocalScale({3, 3, 3});
       }},
      {"particles",
       [](GameObject& go) {
         auto* p = go.AddComponent<ParticleSystem>();
         p->startColor = Color(1, 0, 0);
         p->startSize = MinMax(1.0f);
         p->startSpeed = MinMax(1.0f);
         p->Emit(30);
       }},
      {"trail",
       [](GameObject& go) {
         auto* t = go.AddComponent<TrailRenderer>();
         t->startColor = t->endColor = Color(1, 0, 0);
         t->startWidth = t->endWidth = 1;
         t->time = 100;
         t->AddPosition({-3, -1, 0});
         t->AddPosition({0, 1, 0});
       }},
      {"text",
       [](GameObject& go) {
         // The red comes from the tag alone, so text that ignored it would fail the count.
         auto* t = go.AddComponent<TextMesh>("<color=#FF0000>RED</color>");
         t->SetSize(2);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new engine for each case, so red pixels of the one before cannot satisfy the count.
    Open(540, 960);
    if (!window_) return;
    AddCamera({0, 0, -10});
    GameObject* go = GameObject::Create(c.name);
    c.add(*go);
    EXPECT_GT(Count(Frame(), Reddish), 200);
  }
}

TEST_F(RenderWindowTest, TargetCameraCullingMaskAndDepthOrder) {
  Camera* main = AddCamera({0, 0, -10});
  // Bit n of the mask stands for layer n: this camera sees layer 0, the capture camera below sees
  // layer 5.
  main->cullingMask = 1u << 0;
  MeshRenderer* hidden = AddMesh("layer5", Primitives::Box({3, 3, 3}), Color(0, 0, 1), {0, 0, 0});
  hidden->gameObject().SetLayer(5);

  GameObject* capture = GameObject::Create("capture");
  capture->transform().SetLocalPosition({0, 0, -10});
  auto* target = capture->AddComponent<Camera>();
  target->cullingMask = 1u << 5;
  target->backgroundColor = Color(0, 0, 0);
  target->targetTexture = RenderTexture::Create(64, 64);

  const PixelImage img = Frame();
  EXPECT_EQ(Count(img, Bluish), 0) << "layer 5 is not in the main camera's mask";
  std::vector<uint8_t> px = target->targetTexture->ReadPixels();
  ASSERT_EQ(px.size(), 64u * 64u * 4u);
  // Four bytes a pixel, so row 32, column 32 starts at byte 8320; index 0 is red and 2 is blue.
  const uint8_t* mid = &px[(32 * 64 + 32) * 4];
  EXPECT_GT(mid[2], 100);
  EXPECT_LT(mid[0], 30);

  // A second screen camera of higher depth that clears only depth draws over the first.
  GameObject* over = GameObject::Create("over");
  over->transform().SetLocalPosition({0, 0, -10});
  auto* top = over->AddComponent<Camera>();
  top->depth = 1;
  // Clearing depth alone keeps the first camera's colours, and its depth values cannot hide what
  // is drawn on top.
  top->clearFlags = CameraClear::DepthOnly;
  top->cullingMask = 1u << 5;
  EXPECT_GT(Count(Frame(), Bluish), 5000);
}

TEST_F(RenderWindowTest, OverlayDrawsInTheLetterBoxedVirtualScreen) {
  Open(960, 960);  // wider than 9:16: bars left and right
  if (!window_) return;
  AddCamera({0, 0, -10});
  Batch2D batch;
  // The overlay runs during Frame and refers to batch, so batch must outlive the last frame drawn.
  renderer_->AddOverlay([&] {
    batch.Begin();
    batch.DrawRect({0, 0, 540, 960}, Color(0, 1, 0));  // bottom-left quarter of the virtual screen
    batch.End();
  });
  const PixelImage img = Frame();
  const PixelRect vp = window_->viewport();
  // The 1080 x 1920 virtual screen fits 960 x 960 as 540 x 960, leaving bars of 210 pixels on each
  // side. The samples below sit 5 pixels inside or outside the edges of the green quarter, which
  // fills y from 480 to 960 in the picture.
  ASSERT_GT(vp.x, 0);
  auto green = [](const Color& c) { return c.g > 0.9f && c.r < 0.1f && c.b < 0.1f; };
  auto black = [](const Color& c) { return c.r < 0.01f && c.g < 0.01f && c.b < 0.01f; };
  EXPECT_TRUE(black(img.At(vp.x / 2, img.height / 2))) << "bar";
  EXPECT_TRUE(IsBackground(img.At(vp.x + vp.width / 2 + 5, img.height / 4)));
  EXPECT_TRUE(green(img.At(vp.x + 5, img.height - 5)));
  EXPECT_TRUE(green(img.At(vp.x + vp.width / 2 - 5, img.height / 2 + 5)));
  EXPECT_FALSE(green(img.At(vp.x + vp.width / 2 + 5, img.height - 5)));
  EXPECT_FALSE(green(img.At(vp.x + 5, img.height / 2 - 5)));
}

TEST_F(RenderWindowTest, BatchClipsTintsGreysAndDrawsText) {
  AddCamera({0, 0, -10});
  Batch2D batch;
  Font& font = Font::Get(FontStyle::Bold);
  TextLayoutOptions o;
  o.size = 200;
  const TextLayout text = font.Layout("UI", o);
  renderer_->AddOverlay([&] {
    batch.Begin();
    // Top half: red clipped to its left half.
    batch.PushClip({0, 960, 540, 960});
    batch.DrawRect({0, 960, 1080, 960}, Color(1, 0, 0));
    // Must end before the next draws: the blue square and the text lie outside the clip.
    batch.PopClip();
    // Bottom-left: a blue square drawn grey.
    batch.SetShader(Shader::Find("Shaders/M_ImageGray"));
    batch.DrawRect({0, 0, 300, 300}, Color(0, 0, 1));
    batch.SetShader(nullptr);
    // Bottom-right: white text.
    batch.DrawText(text, font, Color(1, 1, 1), {700, 100});
    batch.End();
  });
  const PixelImage img = Frame();  // 540 x 960: half the virtual size
  EXPECT_TRUE(Reddish(img.At(100, 200)));
  EXPECT_FALSE(Reddish(img.At(400, 200))) << "outside the clip";
  const Color g = img.At(50, img.height - 50);
  EXPECT_NEAR(g.r, g.b, 1.5f / 255);
  EXPECT_GT(g.r, 0.05f);
  EXPECT_GT(Count(img, Whitish, 350, img.height - 250, 540, img.height - 40), 500);
  EXPECT_EQ(Count(img, Whitish, 0, 0, 340, img.height), 0);
}

TEST_F(RenderWindowTest, BuiltinShadersCompileAsDesktopAndEsGlsl) {
  // Without this extension the context may refuse GLSL ES 3.00, so the ES sources are then not
  // tried.
  const bool es = epoxy_has_gl_extension("GL_ARB_ES3_compatibility");
  for (const std::string& name : Shader::Names()) {
    Shader* s = Shader::Find(name);
    for (int p = 0; p < s->passCount(); ++p) {
      SCOPED_TRACE(name + " pass " + std::to_string(p));
      // An empty result means success; a compiler message shows up in the failure text, with the
      // shader and pass named by the trace.
      EXPECT_EQ(Shader::TryCompile(s->Source(p, false), s->Source(p, true)), "");
      if (es) {
        EXPECT_EQ(Shader::TryCompile(s->Source(p, false, ShaderDialect::Es300), s->Source(p, true, ShaderDialect::Es300)),
                  "");
      }
    }
  }
  // Comes last, so the desktop checks have already run, and a failure among them still fails the
  // test.
  if (!es) GTEST_SKIP() << "no GLSL ES 3.00 in this context; desktop sources checked";
}

}  // namespace
}  // namespace engine
