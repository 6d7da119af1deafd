// The check-in, the settings popup and the store list drawn in a window (Xvfb in CI): each
// shows over the game and differs from the menu it covers.
#include <gtest/gtest.h>

#include "GameWindowFixture.hpp"
#include "core/Controller.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "engine/platform/WallClock.hpp"
#include "framework/Pool.hpp"
#include "ui/popups/Setting.hpp"
#include "ui/screens/Menu.hpp"
#include "ui/screens/Promotion.hpp"
#include "ui/screens/Store.hpp"

namespace Quib::Application::testing {
namespace {

class PanelsWindowTest : public GameWindowFixture {
 protected:
  PanelsWindowTest() : GameWindowFixture(5, "panels") {}

  void BeforeScenes() override {
    // A check-in is due: the last day was shown two days ago.
    rt->prefs().SetInt("promotion.time", engine::WallClock::LocalNowSeconds() - 2 * 86400);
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
