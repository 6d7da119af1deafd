// The check-in, the settings popup and the store list drawn in a window (Xvfb in CI): each
// shows over the game and differs from the menu it covers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "content/GameScene.hpp"
#include "core/Controller.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "engine/platform/WallClock.hpp"
#include "engine/render/PixelImage.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/runtime/Runtime.hpp"
#include "framework/Pool.hpp"
#include "ui/Localization.hpp"
#include "ui/popups/Setting.hpp"
#include "ui/screens/Menu.hpp"
#include "ui/screens/Promotion.hpp"
#include "ui/screens/Store.hpp"

namespace Quib::Application::testing {
namespace {

size_t Colours(const engine::PixelImage& img) {
  std::set<uint32_t> colours;
  for (size_t i = 0; i + 3 < img.pixels.size(); i += 4)
    colours.insert(uint32_t(img.pixels[i] >> 3) << 10 | uint32_t(img.pixels[i + 1] >> 3) << 5 |
                   uint32_t(img.pixels[i + 2] >> 3));
  return colours.size();
}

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

class PanelsWindowTest : public ::testing::Test {
 protected:
  std::unique_ptr<engine::Runtime> rt;

  void SetUp() override {
    Localization::SetLanguageOverride("en");
    Localization::Reset();
    engine::RuntimeOptions o;
    o.headless = false;
    o.seed = 5;
    try {
      rt = std::make_unique<engine::Runtime>(o);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no display: " << e.what();
    }
    // A check-in is due: the last day was shown two days ago.
    rt->prefs().SetInt("promotion.time", engine::WallClock::LocalNowSeconds() - 2 * 86400);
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
    img.WritePng(::testing::TempDir() + "panels_" + name + ".png");
    return img;
  }
};

TEST_F(PanelsWindowTest, CheckInSettingsAndStoreListAreDrawn) {
  Controller* hub = Controller::Instance();
  ASSERT_NE(hub, nullptr);
  Run(1.0);
  ASSERT_EQ(hub->state, GameState::PROMOTION);
  const engine::PixelImage checkIn = Shot("checkin");
  EXPECT_GT(Colours(checkIn), 40u);

  hub->screens.promotion->OnSign();
  Run(2.5);
  ASSERT_EQ(hub->state, GameState::MENU);
  const engine::PixelImage menu = Shot("menu");
  EXPECT_GT(Changed(checkIn, menu), 0.2) << "the check-in did not close";

  hub->screens.menu->OnSetting();
  Run(0.8);
  ASSERT_EQ(hub->state, GameState::SETTING);
  ASSERT_TRUE(hub->popups.setting->states.create);
  const engine::PixelImage settings = Shot("settings");
  EXPECT_GT(Changed(menu, settings), 0.2) << "the settings do not show";

  hub->popups.setting->OnClose();
  Run(1.0);
  ASSERT_EQ(hub->state, GameState::MENU);
  hub->screens.menu->OnShop();
  Run(1.0);
  ASSERT_EQ(hub->state, GameState::STORE);
  EXPECT_EQ(hub->screens.store->elements->Count(), int(hub->screens.store->references.size()));
  const engine::PixelImage store = Shot("store");
  EXPECT_GT(Colours(store), 40u);
  EXPECT_GT(Changed(menu, store), 0.2);
}

}  // namespace
}  // namespace Quib::Application::testing
