// The real game scene in a window (Xvfb in CI): the menu, the race interface and the result
// screen are drawn, and each picture shows a scene with the interface over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GameWindowFixture.hpp"
#include "core/Controller.hpp"
#include "ui/screens/Finish.hpp"
#include "ui/screens/Game.hpp"
#include "ui/screens/Menu.hpp"

namespace Quib::Application::testing {
namespace {

// Standard deviation of the brightness, 0..255.
double Spread(const engine::PixelImage& img) {
  // Collects the sum and the sum of squares in one pass, then takes the root of mean square minus
  // squared mean. A flat picture gives 0; one half black and half white gives 127.5.
  double sum = 0, sumSq = 0;
  const size_t n = size_t(img.width) * size_t(img.height);
  for (size_t i = 0; i < n; ++i) {
    const uint8_t* p = &img.pixels[i * 4];
    const double y = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
    sum += y;
    sumSq += y * y;
  }
  const double mean = n ? sum / double(n) : 0;
  // Rounding can leave a nearly flat picture with a tiny negative variance, which would make the
  // root NaN.
  return n ? std::sqrt(std::max(0.0, sumSq / double(n) - mean * mean)) : 0;
}

class ScreensWindowTest : public GameWindowFixture {
 protected:
  ScreensWindowTest() : GameWindowFixture(9, "screens") {}

  static void ExpectPicture(const engine::PixelImage& img, const char* what) {
    // A fatal failure here returns from this helper, not from the calling test, which carries on
    // with its next step.
    ASSERT_GT(img.width, 0) << what;
    EXPECT_GT(Colours(img), 40u) << what << ": too few colours for a scene with its interface";
    EXPECT_GT(Spread(img), 12.0) << what << ": nearly one colour";
  }
};

// Walks one session from menu to race, result and store, calling the screens' handlers directly
// instead of sending input. Run after each change gives the new screen frames to appear before its
// picture is taken. The order matters, since each picture is compared with the one before it.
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
  // Checking both flags catches a menu that stays up behind the race.
  ASSERT_FALSE(hub->screens.menu->states.create);
  const engine::PixelImage race = Shot("race");
  ExpectPicture(race, "race interface");
  // Asks for more than two pixels in a hundred to differ.
  EXPECT_GT(Changed(menu, race), 0.02) << "the race looks like the menu";

  // Goes straight to the result, so the race need not be driven to its end.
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
