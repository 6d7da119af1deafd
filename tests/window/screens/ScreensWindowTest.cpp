// The real game scene in a window (Xvfb in CI): the menu, the race interface and the result
// screen are drawn, and each picture shows a scene with the interface over it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "content/GameScene.hpp"
#include "core/Controller.hpp"
#include "engine/render/PixelImage.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/runtime/Runtime.hpp"
#include "ui/Localization.hpp"
#include "ui/screens/Finish.hpp"
#include "ui/screens/Game.hpp"
#include "ui/screens/Menu.hpp"

namespace Quib::Application::testing {
namespace {

struct PictureStats {
  size_t colours = 0;    ///< distinct colours (quantised to 5 bits a channel)
  double spread = 0;     ///< standard deviation of the brightness, 0..255
};

PictureStats Measure(const engine::PixelImage& img) {
  std::set<uint32_t> colours;
  double sum = 0, sumSq = 0;
  const size_t n = size_t(img.width) * size_t(img.height);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* p = &img.pixels[i * 4];
    colours.insert(uint32_t(p[0] >> 3) << 10 | uint32_t(p[1] >> 3) << 5 | uint32_t(p[2] >> 3));
    const double y = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
    sum += y;
    sumSq += y * y;
  }
  const double mean = n ? sum / double(n) : 0;
  return {colours.size(), n ? std::sqrt(std::max(0.0, sumSq / double(n) - mean * mean)) : 0};
}

// Share of pixels that differ clearly between two pictures of the same size.
double Changed(const engine::PixelImage& a, const engine::PixelImage& b) {
  if (a.width != b.width || a.height != b.height || a.pixels.empty()) return 1;
  size_t changed = 0;
  for (size_t i = 0; i < a.pixels.size(); i += 4) {
    int d = 0;
    for (int c = 0; c < 3; ++c) d += std::abs(int(a.pixels[i + c]) - int(b.pixels[i + c]));
    changed += d > 48;
  }
  return double(changed) / double(a.pixels.size() / 4);
}

class ScreensWindowTest : public ::testing::Test {
 protected:
  std::unique_ptr<engine::Runtime> rt;

  void SetUp() override {
    Localization::SetLanguageOverride("en");
    Localization::Reset();
    engine::RuntimeOptions o;
    o.headless = false;
    o.seed = 9;
    try {
      rt = std::make_unique<engine::Runtime>(o);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no display: " << e.what();
    }
    // Content errors of other parts (reported by the scene build) do not keep the screens
    // from drawing; the game scene is loaded either way.
    Content::RegisterScenes(rt->engine());
  }
  void TearDown() override {
    rt.reset();
    Localization::SetLanguageOverride("");
    Localization::Reset();
  }
  void Run(double seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) rt->Step(1.0 / 60.0);
  }
  engine::PixelImage Shot(const std::string& name) {
    engine::PixelImage img = engine::Renderer::Get().ReadFrame();
    img.WritePng(::testing::TempDir() + "screens_" + name + ".png");
    return img;
  }
  static void ExpectPicture(const engine::PixelImage& img, const char* what) {
    ASSERT_GT(img.width, 0) << what;
    const PictureStats s = Measure(img);
    EXPECT_GT(s.colours, 40u) << what << ": too few colours for a scene with its interface";
    EXPECT_GT(s.spread, 12.0) << what << ": nearly one colour";
  }
};

TEST_F(ScreensWindowTest, MenuRaceAndResultAreDrawn) {
  Controller* hub = Controller::Instance();
  ASSERT_NE(hub, nullptr);
  Run(1.5);
  ASSERT_EQ(hub->state, GameState::MENU);
  ASSERT_TRUE(hub->screens.menu->states.create);
  const engine::PixelImage menu = Shot("menu");
  ExpectPicture(menu, "menu");

  hub->screens.menu->OnPlay();
  Run(1.5);
  ASSERT_EQ(hub->state, GameState::GAME);
  ASSERT_TRUE(hub->screens.game->states.create);
  ASSERT_FALSE(hub->screens.menu->states.create);
  const engine::PixelImage race = Shot("race");
  ExpectPicture(race, "race interface");
  EXPECT_GT(Changed(menu, race), 0.02) << "the race looks like the menu";

  hub->ChangeState(GameState::FINISH, 1);
  Run(1.5);
  ASSERT_TRUE(hub->screens.finish->states.create);
  const engine::PixelImage result = Shot("result");
  ExpectPicture(result, "result screen");
  EXPECT_GT(Changed(race, result), 0.05) << "the result screen does not show";

  hub->screens.finish->OnStore();
  Run(1.0);
  ASSERT_EQ(hub->state, GameState::STORE);
  const engine::PixelImage store = Shot("store");
  ExpectPicture(store, "store");
  EXPECT_GT(Changed(result, store), 0.05) << "the store does not show";
}

}  // namespace
}  // namespace Quib::Application::testing
