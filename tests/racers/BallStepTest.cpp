// The ball's physics step: speed and boost, the pull-down rules after launchers and falls, and
// the rules that take a ball out of the race.
#include "tests/racers/RacerScene.hpp"

namespace Quib::Application::test {
namespace {

class BallStepTest : public RacerScene {
 protected:
  /// A bot in mid-air, far from everything, in a race.
  Bot* Floating() {
    SetState(GameState::GAME);
    Bot* bot = MakeBot({0, 50, 0});
    bot->catchUp = false;
    return bot;
  }
};

TEST_F(BallStepTest, SpeedGrowsToItsCapAndBoostDecaysToZero) {
  struct Case {
    const char* name;
    double speed, boost;
    double speedAfter, boostAfter;  // after one second
  };
  // increaseSpeed 6 and decreaseBoost 4 a second, cap 30.
  const Case cases[] = {
      {"grows", 10, 0, 16, 0},
      {"stops at the cap", 27, 0, 30, 0},
      {"above the cap is pulled down at once", 45, 0, 30, 0},
      {"boost decays", 10, 3, 16, 0},
      {"boost never goes negative", 10, 1, 16, 0},
      {"large boost partly decays", 10, 10, 16, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bot* bot = Floating();
    bot->increaseSpeed = 6;
    bot->maxSpeed = 30;
    bot->decreaseBoost = 4;
    bot->speed = c.speed;
    bot->boost = c.boost;
    Run(1.0);
    EXPECT_NEAR(bot->speed, c.speedAfter, 1e-3);
    EXPECT_NEAR(bot->boost, c.boostAfter, 1e-3);
    EXPECT_GE(bot->boost, 0.0);
    EXPECT_DOUBLE_EQ(bot->GetSpeed(), bot->speed + bot->boost + bot->flySpeed);
    bot->Destroy(true);
  }
}

TEST_F(BallStepTest, SetBoostReplacesTheBoostAndFinishTimesAreAtLeastOne) {
  Bot* bot = Floating();
  bot->minBoost = 8;
  bot->maxBoost = 12;
  bot->boost = 100;
  bot->SetBoost();
  EXPECT_GE(bot->boost, 8.0);
  EXPECT_LE(bot->boost, 12.0);
  for (int t : {0, -5, 1, 37}) {
    bot->isFinished = false;
    bot->FinishRace(t);
    EXPECT_EQ(bot->raceEndTime, std::max(t, 1));
    EXPECT_TRUE(bot->isFinished);
  }
}

// Vertical acceleration over one physics step of a ball in mid-air, per set of flags.
TEST_F(BallStepTest, PullDownRulesActOnlyWhileTheirFlagsSayAndAddUp) {
  struct Case {
    const char* name;
    bool jump, trampoline, falling;
    float vy;          // at the start of the step
    float extraPull;   // expected extra downward acceleration, in units of speed / mass
  };
  const Case cases[] = {
      {"no flag", false, false, false, 5, 0},
      {"jump, rising", true, false, false, 5, 0.7f},
      {"jump, descending", true, false, false, -5, 0},
      {"trampoline, rising", false, true, false, 5, 10},
      {"trampoline, descending", false, true, false, -5, 0},
      {"falling, rising", false, false, true, 5, 10},
      {"falling, descending", false, false, true, -5, 10},
      {"jump and falling", true, false, true, 5, 10.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bot* bot = Floating();
    bot->speed = 20;
    bot->maxSpeed = 20;
    bot->increaseSpeed = 0;
    bot->isJump = c.jump;
    bot->isTrampolineJump = c.trampoline;
    bot->isFalling = c.falling;
    BodyOf(bot)->SetVelocity({0, c.vy, 25});
    Step();
    const float mass = BodyOf(bot)->mass();
    const float g = -world.gravity().y;
    const float expected = c.vy - (g + c.extraPull * 20 / mass) * static_cast<float>(kDt);
    EXPECT_NEAR(Velocity(bot).y, expected, 1e-3f);
    bot->Destroy(true);
  }
}

TEST_F(BallStepTest, AJumpBringsTheForwardSpeedUpToTheTopSpeedAndCapsTheRise) {
  Bot* bot = Floating();
  bot->speed = 10;
  bot->maxSpeed = 30;
  bot->isJump = true;
  BodyOf(bot)->SetVelocity({0, 60, 12});
  Step();
  EXPECT_NEAR(Velocity(bot).z, 30, 1e-3f);
  EXPECT_LE(Velocity(bot).y, 45.0f);
  // Once it descends the rule lets go: nothing raises the forward speed to the top speed.
  BodyOf(bot)->SetVelocity({0, -1, 12});
  Step();
  EXPECT_NEAR(Velocity(bot).z, 12, 1e-3f);
}

TEST_F(BallStepTest, OutOfRaceBoundsAreStrict) {
  struct Case {
    const char* name;
    engine::Vec3 position;  // race collider at y 0, camera at z 0, look-ahead 250
    bool removed;
  };
  const Case cases[] = {
      {"exactly 10 below", {0, -10, 50}, false},
      {"a hair lower", {0, -10.01f, 50}, true},
      {"exactly at the look-ahead", {0, 50, 250}, false},
      {"beyond the look-ahead", {0, 50, 250.01f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetState(GameState::GAME);
    Bot* bot = MakeBot(c.position);
    bot->CheckOutOfRace();
    EXPECT_EQ(bot->isDestroyed, c.removed);
    EXPECT_EQ(bot->states.create, !c.removed);
    if (!c.removed) bot->Destroy(true);
  }
}

TEST_F(BallStepTest, ARemovedBallDoesNoMoreWorkInThatStep) {
  SetState(GameState::GAME);
  Bot* bot = MakeBot({0, -30, 50});
  bot->catchUp = false;
  bot->speed = 10;
  bot->increaseSpeed = 60;
  const int live = hub->elements.bot->Count();
  Step();
  EXPECT_TRUE(bot->isDestroyed);
  EXPECT_EQ(hub->elements.bot->Count(), live - 1);
  // The speed step did not run on the released ball.
  EXPECT_DOUBLE_EQ(bot->speed, 10);
}

TEST_F(BallStepTest, NothingRunsOutsideAGame) {
  SetState(GameState::MENU);
  Bot* bot = MakeBot({0, -30, 50});
  bot->speed = 10;
  Step(10);
  EXPECT_FALSE(bot->isDestroyed);
  EXPECT_DOUBLE_EQ(bot->speed, 10);
}

}  // namespace
}  // namespace Quib::Application::test
