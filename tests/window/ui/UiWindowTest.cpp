// The interface drawn for real, over a 3D camera's clear colour, in a window (Xvfb in CI).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/platform/Window.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/SpritePainter.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "FrameCapture.hpp"

namespace engine {
namespace {

// Sky and panel differ by 0.8 in red, far beyond the tolerance of Near, so a sample cannot match
// both.
const Color kSky(0.1f, 0.1f, 0.2f, 1);
const Color kPanel(0.9f, 0.3f, 0.1f, 1);

// Compares red, green and blue and leaves alpha out. The default tolerance is a little over 7
// steps of 255, which absorbs 8-bit rounding.
bool Near(const Color& a, const Color& b, float tol = 0.03f) {
  return std::abs(a.r - b.r) < tol && std::abs(a.g - b.g) < tol && std::abs(a.b - b.b) < tol;
}

// Each test lays out widgets with Node, runs one engine frame so that the overlay fills frame_,
// then samples the picture through At and Count.
class UiWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<Engine>(3);
    try {
      window_ = std::make_unique<Window>(540, 960, "ui test");
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no display: " << e.what();
    }
    UiSystem::Install(*engine_);
    // Reads the finished picture right after the interface, while the frame is still bound.
    InstallRendererWithCapture(*engine_, frame_);
    GameObject* cam = GameObject::Create("camera");
    cam->AddComponent<Camera>()->backgroundColor = kSky;
    canvas_ = GameObject::CreateUI("canvas");
    canvas_->AddComponent<Canvas>();
  }
  void TearDown() override {
    // The engine goes before the window it draws in. Ending it here also keeps frame_ alive longer
    // than the engine: left to the destructor, members would go in reverse order and frame_, which
    // the overlay refers to, would go first.
    engine_.reset();
    window_.reset();
  }

  // Places a node by its bottom-left corner, measured from the parent's bottom-left; a null parent
  // means the canvas.
  GameObject* Node(const char* name, Transform* parent, Vec2 bottomLeft, Vec2 size) {
    GameObject* go = GameObject::CreateUI(name, parent ? parent : &canvas_->transform());
    go->rectTransform()->Set({0, 0}, {0, 0}, {0, 0}, bottomLeft, size);
    return go;
  }

  // The colour at a virtual-screen point (origin bottom left).
  Color At(Vec2 p) const {
    // Needs a captured frame: before the first one rgba is empty, so the tests assert on that
    // before sampling.
    const PixelRect& vp = frame_.viewport;
    // Scales design units to viewport pixels: with a design width of 1080 and a viewport 540 wide,
    // x = 150 reads column 75. The clamp lets a point on the far edge read the last pixel.
    const int x = std::clamp(int(p.x / Canvas::kDesignWidth * float(vp.width)), 0, vp.width - 1);
    const int y = std::clamp(int(p.y / Canvas::kDesignHeight * float(vp.height)), 0, vp.height - 1);
    const uint8_t* px = &frame_.rgba[(size_t(y) * size_t(vp.width) + size_t(x)) * 4];
    return Color(px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, 1);
  }
  // Pixels within a virtual-screen rectangle that satisfy `pred`.
  template <class P>
  int Count(const Rect& r, P&& pred) const {
    int n = 0;
    // Samples a grid 4 units apart, so the result counts samples: a 1080 by 300 rectangle has 270
    // * 75 = 20250 of them.
    for (float y = r.y; y < r.y + r.height; y += 4)
      for (float x = r.x; x < r.x + r.width; x += 4) n += pred(At({x, y})) ? 1 : 0;
    return n;
  }

  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Window> window_;
  GameObject* canvas_ = nullptr;
  FrameCapture frame_;
};

TEST_F(UiWindowTest, ImageAndTextAppearWhereTheyAreLaidOut) {
  // A rounded panel in the lower half and a white caption in the top bar.
  GameObject* panel = Node("panel", nullptr, {140, 300}, {800, 500});
  auto* image = panel->AddComponent<Image>();
  image->sprite = SpritePainter::RoundedRectSprite(128, 80, 24);
  image->color = kPanel;
  GameObject* caption = Node("caption", nullptr, {0, 1500}, {1080, 300});
  auto* text = caption->AddComponent<Text>();
  // The tag and the text's own colour are both white, so one test for white finds both words.
  text->text = "<color=#FFFFFF>BALL</color> RACE";
  text->fontSize = 160;
  text->bold = true;
  text->alignment = TextAnchor::MiddleCenter;
  text->color = Color(1, 1, 1, 1);

  engine_->Frame(Time::kFixedDeltaTime);
  ASSERT_FALSE(frame_.rgba.empty()) << "the overlay pass did not run";

  EXPECT_TRUE(Near(At({540, 550}), kPanel)) << "panel centre";
  // Stretching 128 by 80 to 800 by 500 scales by 6.25, so the radius of 24 becomes 150. The probe
  // is 10 in from both edges, about 198 from the arc's centre, hence outside it.
  EXPECT_TRUE(Near(At({150, 310}), kSky)) << "panel corner is rounded off";
  EXPECT_TRUE(Near(At({540, 1000}), kSky)) << "between the widgets";
  auto white = [](const Color& c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; };
  EXPECT_GT(Count({0, 1500, 1080, 300}, white), 200) << "caption glyphs";
  EXPECT_EQ(Count({0, 0, 1080, 1400}, white), 0) << "no text outside its rectangle";
}

TEST_F(UiWindowTest, FillsAndMasksCutWhatIsDrawn) {
  GameObject* bar = Node("bar", nullptr, {100, 1400}, {800, 100});
  auto* fill = bar->AddComponent<Image>();
  fill->color = kPanel;
  fill->type = ImageType::Filled;
  fill->fillMethod = FillMethod::Horizontal;
  fill->SetFillAmount(0.5f);

  GameObject* window = Node("window", nullptr, {300, 300}, {400, 400});
  window->AddComponent<Mask>();
  // Offsets are relative to the window at 300, so this child spans 100 to 900 on both axes while
  // the mask spans 300 to 700.
  GameObject* big = Node("big", &window->transform(), {-200, -200}, {800, 800});
  big->AddComponent<Image>()->color = Color(0.2f, 0.8f, 0.3f, 1);

  engine_->Frame(Time::kFixedDeltaTime);
  ASSERT_FALSE(frame_.rgba.empty());
  // The bar runs from x = 100 to 900, so half a fill ends at 500, between the two probes.
  EXPECT_TRUE(Near(At({300, 1450}), kPanel)) << "filled half";
  EXPECT_TRUE(Near(At({800, 1450}), kSky)) << "empty half";
  EXPECT_TRUE(Near(At({500, 500}), Color(0.2f, 0.8f, 0.3f))) << "inside the mask";
  // This point and the one above the mask lie within the child's own rectangle, so sky there shows
  // that the mask cut it.
  EXPECT_TRUE(Near(At({200, 500}), kSky)) << "child cut off left of the mask";
  EXPECT_TRUE(Near(At({500, 800}), kSky)) << "child cut off above the mask";
}

}  // namespace
}  // namespace engine
