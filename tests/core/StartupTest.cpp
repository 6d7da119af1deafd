#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Controller.hpp"
#include "core/KaiChang.hpp"
#include "engine/core/Engine.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "tests/support/GameHarness.hpp"

namespace Quib::Application {
namespace {

using Testing::GameHarness;
using Testing::GameOptions;

constexpr int64_t kNow = 1'700'000'000;
constexpr int64_t kDay = 86400;

struct StartCase {
  const char* name;
  int64_t utcOffset;
  /// Stored "promotion.time", or 0 for none.
  int64_t promotionTime;
  std::vector<GameState> entered;
  /// "promotion.time" afterwards.
  int64_t storedAfter;
};

class Startup : public ::testing::TestWithParam<StartCase> {};

TEST_P(Startup, FirstStatesFollowTheCheckIn) {
  const StartCase& c = GetParam();
  GameOptions options;
  options.clock = kNow;
  options.utcOffset = c.utcOffset;
  if (c.promotionTime) options.storedInts["promotion.time"] = c.promotionTime;
  GameHarness game(options);
  EXPECT_EQ(game.state(), GameState::NONE);
  // The first state comes 0.01 s after start: within the first frame.
  game.Step(1);
  EXPECT_EQ(game.statesEntered(), c.entered);
  game.Step(30);
  EXPECT_EQ(game.statesEntered(), c.entered);
  EXPECT_EQ(game.prefs().GetInt("promotion.time"), c.storedAfter);
}

const int64_t kLocal = kNow + 3600;

INSTANTIATE_TEST_SUITE_P(
    Clock, Startup,
    ::testing::Values(
        // Due one minute after the very first start: 23 h 59 min count as passed now.
        StartCase{"FirstStart", 0, 0, {GameState::MENU}, kNow + 60 - kDay},
        // The check-in runs on local time.
        StartCase{"FirstStartLocalTime", 3600, 0, {GameState::MENU}, kLocal + 60 - kDay},
        // The check-in records the day it shows.
        StartCase{"DueAfterADay", 0, kNow - kDay - 1, {GameState::MENU, GameState::PROMOTION}, kNow},
        StartCase{"ExactlyADayIsNotDue", 0, kNow - kDay, {GameState::MENU}, kNow - kDay},
        StartCase{"NotDue", 0, kNow - 3600, {GameState::MENU}, kNow - 3600}),
    [](const ::testing::TestParamInfo<StartCase>& p) { return p.param.name; });

TEST(Startup, BackFromTheCheckInReturnsToTheMenu) {
  GameOptions options;
  options.storedInts["promotion.time"] = kNow - 2 * kDay;
  GameHarness game(options);
  game.Step(2);
  ASSERT_EQ(game.state(), GameState::PROMOTION);
  EXPECT_EQ(game.hub()->p, GameState::MENU);
  game.hub()->ChangeState(GameState::NONE);
  EXPECT_EQ(game.state(), GameState::MENU);
}

TEST(Startup, TimesAreStoredAs64Bit) {
  // Beyond 2038 a 32-bit second count has wrapped.
  GameOptions options;
  options.clock = 4'000'000'000;
  GameHarness game(options);
  game.Step(2);
  EXPECT_EQ(game.prefs().GetInt("promotion.time"), int64_t{4'000'000'000} + 60 - kDay);
}

// A press anywhere above the bottom strip starts play (the strip is the menu's).
TEST(Startup, MenuPressStartsPlay) {
  GameHarness game;
  game.Step(2);
  game.Tap({540, 1500});
  EXPECT_EQ(game.state(), GameState::GAME);
}

TEST(Startup, OpeningHoldsTheCameraThenLaunchesAndRemovesItself) {
  GameHarness game;
  game.Step(2);
  game.Tap({540, 960});
  ASSERT_EQ(game.state(), GameState::GAME);
  Controller& hub = *game.hub();
  EXPECT_TRUE(hub.cameras.pauseFallow);
  auto* opening = game.engine().scene().FindObjectOfType<KaiChang>(true);
  ASSERT_NE(opening, nullptr);
  EXPECT_TRUE(opening->states.create);
  // The animation starts 0.2 s in, launches 0.7 s later and removes the opening 0.3 s after.
  EXPECT_TRUE(game.StepUntil([&] { return !hub.cameras.pauseFallow; }, 90));
  EXPECT_TRUE(opening->launched);
  EXPECT_TRUE(game.StepUntil([&] { return !opening->states.create; }, 40));
  EXPECT_EQ(game.state(), GameState::GAME);
}

}  // namespace
}  // namespace Quib::Application
