// A whole race of the real game, headless: a tap in the menu, a scripted driver that reads the
// track ahead and steers with the finger, the finish ramp and the FINISH state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/Control.hpp"
#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/Race.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "framework/Pool.hpp"
#include "racers/Character.hpp"
#include "racers/FinishLine.hpp"
#include "tests/support/GameHarness.hpp"
#include "tests/support/RoadAhead.hpp"
#include "tests/support/SteeringFinger.hpp"
#include "track/generators/Generator.hpp"
#include "track/generators/Plane.hpp"

namespace Quib::Application {
namespace {

using Testing::GameHarness;
using Testing::RoadAhead;

/// Steers the player's ball as a player would: holds a finger on the screen and slides it to
/// the lane it wants. Each frame it looks a little way down the road for obstacles (what is on
/// the obstacle layer, tagged "SHAPE" or "BLOCK") and keeps to a free lane, the nearest one to
/// where the ball is, and goes for the coins it sees on free road; when the road ahead is walled
/// off it makes for a jump ramp.
class Driver {
 public:
  explicit Driver(GameHarness& game) : game_(game) {}

  /// Puts the finger down (the ball's place is where the finger starts).
  void Begin() { finger_.Down(game_.hub()->character->transform().position().x); }

  /// One frame of steering.
  void Steer() {
    const Character* ball = game_.hub()->character;
    if (!ball->states.create) return;
    const engine::Vec3 p = ball->transform().position();
    const float target = ChooseLane(p);
    finger_.SlideTo(target, game_.hub()->control->scale);
    if (target != lane_) ++laneChanges_;
    lane_ = target;
  }

  void End() { finger_.Up(); }
  int laneChanges() const { return laneChanges_; }

 private:
  /// How far ahead the driver looks: about two thirds of a second at race speed.
  static constexpr float kLookAhead = 24;

  bool Blocked(float x, const engine::Vec3& ball) {
    const float depth = kLookAhead;
    // The ball's own width and a little margin, from the road to just above the ball.
    return road_.Obstructed({x, ball.y, ball.z + depth / 2}, {0.75f, 0.45f, depth / 2});
  }

  float ChooseLane(const engine::Vec3& ball) {
    if (!Blocked(lane_, ball)) {
      // A free road: go for the next coin when its lane is free too.
      if (const engine::GameObject* coin = RoadAhead::Nearest(ball, "COIN", 3 * kLookAhead)) {
        const float x = coin->transform().position().x;
        if (!Blocked(x, ball)) return x;
      }
      return lane_;
    }
    float best = lane_;
    float bestDistance = std::numeric_limits<float>::max();
    for (float x = -4.5f; x <= 4.5f; x += 0.25f) {
      if (Blocked(x, ball)) continue;
      const float d = std::abs(x - ball.x);
      if (d < bestDistance) {
        best = x;
        bestDistance = d;
      }
    }
    if (bestDistance < std::numeric_limits<float>::max()) return best;
    // Walled off: a ramp ahead lifts the ball over.
    if (const engine::GameObject* ramp = RoadAhead::Nearest(ball, "JUMP", 2 * kLookAhead))
      return ramp->transform().position().x;
    return lane_;
  }

  GameHarness& game_;
  Testing::SteeringFinger finger_;
  RoadAhead road_;
  float lane_ = 0;
  int laneChanges_ = 0;
};

class Race : public ::testing::TestWithParam<uint64_t> {};

TEST_P(Race, FromTheMenuTapToTheFinishRamp) {
  Testing::GameOptions options;
  options.seed = GetParam();
  GameHarness game(options);
  ASSERT_EQ(game.loadErrors(), "");
  game.Step(30);
  ASSERT_EQ(game.state(), GameState::MENU);
  Controller* hub = game.hub();
  const int finish = hub->counter->values.finishDistance;
  ASSERT_EQ(finish, 1800) << "a fresh player races level 0";

  game.Tap({engine::kVirtualWidth / 2, 1000});
  ASSERT_TRUE(game.StepUntil([&] { return game.state() == GameState::GAME; }, 120));
  // The opening scene holds the ball a moment; the driver takes over once it rolls.
  game.Step(90);

  Driver driver(game);
  driver.Begin();
  Character* ball = hub->character;
  float furthest = 0;
  const bool finished = game.StepUntil(
      [&] {
        driver.Steer();
        furthest = std::max(furthest, ball->transform().position().z);
        const GameState s = game.state();
        return s == GameState::FINISH || s == GameState::REVIVE;
      },
      60 * 150);
  driver.End();
  ASSERT_TRUE(finished) << "the race neither finished nor failed; the ball got to z " << furthest;
  ASSERT_EQ(game.state(), GameState::FINISH) << "the ball died at z " << ball->transform().position().z;

  // Menu, race, the race's end written straight into the hub, then FINISH once.
  const std::vector<GameState> entered = game.statesEntered();
  EXPECT_EQ(entered.front(), GameState::MENU);
  EXPECT_EQ(entered.back(), GameState::FINISH);
  EXPECT_EQ(std::count(entered.begin(), entered.end(), GameState::FINISH), 1);
  EXPECT_GT(ball->transform().position().z, finish) << "the ball ends on the finish ramp";
  const FinishLine* ramp = hub->generator->raceItems.plane->GetFinishPlane();
  ASSERT_NE(ramp, nullptr);
  EXPECT_GE(ramp->rewardIndex, 0);
  // The road had obstacles to steer round, and every coin collected was saved as it came.
  EXPECT_GT(driver.laneChanges(), 0);
  EXPECT_GE(game.prefs().GetInt("counter.values.currency"), hub->counter->values.runCoins);
}

// Each seed makes another track: different sections, pieces and lanes.
INSTANTIATE_TEST_SUITE_P(Seeds, Race, ::testing::Values(1u, 5u, 12u),
                         [](const auto& row) { return "Seed" + std::to_string(row.param); });

}  // namespace
}  // namespace Quib::Application
