// What a ball does on touching the track: landing on and leaving road slabs, launchers, falls,
// other racers and obstacles, in real physics.
#include <cmath>
#include <utility>

#include "engine/physics/Collision.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "racers/BallTrail.hpp"
#include "tests/racers/RacerScene.hpp"

namespace Quib::Application::test {
namespace {

using BallContactTest = RacerScene;

TEST_F(BallContactTest, LandingRecordsTheRoadAndGivesATrail) {
  Road(-10, 100, 2.0f);
  SetState(GameState::GAME);
  Bot* bot = MakeBot({0, 4, 0});
  bot->DestroyTrail();
  Run(1.0);
  EXPECT_TRUE(bot->isGrounded);
  EXPECT_FLOAT_EQ(bot->curPlaneY, 2.0f);
  EXPECT_FLOAT_EQ(bot->lastPlaneY, 2.0f);
  EXPECT_TRUE(bot->OwnsTrail());
  EXPECT_NEAR(Pos(bot).y, 2.5f, 0.05f);
}

// Pooled slabs share their names: leaving the slab behind must not unground a ball that has
// already landed on the next one.
TEST_F(BallContactTest, LeavingTheOldSlabDoesNotUngroundABallOnTheNextOne) {
  Road(-10, 20, 0, "Plane(Clone)");
  Road(20, 200, 0, "Plane(Clone)");
  Bot* bot = Driving(0, 0, 20);
  RunUntilZ(bot, 40);
  ASSERT_GT(Pos(bot).z, 40);
  EXPECT_TRUE(bot->isGrounded);
  EXPECT_EQ(bot->planeName, "Plane(Clone)");
}

TEST_F(BallContactTest, LandingWhileStillOnAnotherSlabSnapsToTheNewOne) {
  Entities::Plane* a = Road(-10, 100, 0);
  Entities::Plane* b = Road(-10, 100, -1);
  SetState(GameState::GAME);
  Bot* bot = MakeBot({0, 0.5f, 0});
  Run(0.5);
  ASSERT_TRUE(bot->isGrounded);
  bot->transform().SetPosition({0, 3, 0});
  BodyOf(bot)->SetVelocity({0, -7, 0});
  engine::Collision landing;
  landing.gameObject = &b->gameObject();
  bot->OnCollisionEnterWithPlane(landing);
  EXPECT_FLOAT_EQ(Pos(bot).y, -0.5f);
  EXPECT_FLOAT_EQ(Velocity(bot).y, 0);
  // Leaving the first slab now changes nothing: the ball stands on the second.
  engine::Collision leaving;
  leaving.gameObject = &a->gameObject();
  bot->OnCollisionExitWithPlane(leaving);
  EXPECT_TRUE(bot->isGrounded);
}

TEST_F(BallContactTest, AHardLandingLosesHalfItsVerticalSpeed) {
  Entities::Plane* road = Road(-10, 100, 0);
  struct Case {
    float vy, after;
  };
  float x = -4;
  for (const Case& c : {Case{-50, -25}, Case{-40, -40}, Case{41, 20.5f}, Case{-10, -10}}) {
    SCOPED_TRACE(c.vy);
    SetState(GameState::GAME);
    Bot* bot = MakeBot({x += 2, 20, 0});  // in the air, not resting on anything
    BodyOf(bot)->SetVelocity({0, c.vy, 0});
    engine::Collision landing;
    landing.gameObject = &road->gameObject();
    bot->OnCollisionEnterWithPlane(landing);
    EXPECT_FLOAT_EQ(Velocity(bot).y, c.after);
  }
}

// A fall ends only on a lower road; it pulls the ball down also while it rests.
TEST_F(BallContactTest, AFallEndsOnlyOnALowerRoad) {
  Road(-10, 30, 0);
  Road(30, 200, 0);
  Road(30, 200, -30);
  Volume("FALL", {0, 1, 15}, {10, 2, 6});
  Bot* bot = Driving(0, 0, 15);
  RunUntilZ(bot, 25);
  ASSERT_TRUE(bot->isFalling);
  EXPECT_FALSE(bot->OwnsTrail());
  RunUntilZ(bot, 45);
  // Still on the same height: still falling, so the pull-down holds it on the road.
  EXPECT_TRUE(bot->isFalling);
  EXPECT_NEAR(Pos(bot).y, 0.5f, 0.1f);
}

// On a jump ramp the launcher holds x and takes the trail; off it the ball flies free with its
// jump flag, and the landing clears the flag and gives the trail back.
TEST_F(BallContactTest, AJumpRampLaunchesAndTheLandingEndsTheJump) {
  Road(-10, 30, 0);
  Ramp("JUMP", 30, 8, 2, 10);
  Road(78, 400, 0);
  Bot* bot = Driving(0, 0, 25);
  bot->maxSpeed = 33;
  bool launched = false, heldX = false, airborne = false;
  for (int i = 0; i < 600 && bot->states.create && Pos(bot).z < 120; ++i) {
    Step();
    if (bot->onLauncher) {
      launched = true;
      heldX = heldX || (BodyOf(bot)->constraints() & engine::RigidbodyConstraints::kFreezePositionX);
      EXPECT_FALSE(bot->OwnsTrail());
    } else if (launched && bot->isJump) {
      airborne = true;
      EXPECT_EQ(BodyOf(bot)->constraints(), Ball::kFreeFlightConstraints);
    }
  }
  EXPECT_TRUE(launched);
  EXPECT_TRUE(heldX);
  EXPECT_TRUE(airborne);
  ASSERT_TRUE(bot->states.create);
  EXPECT_FALSE(bot->isJump);
  EXPECT_TRUE(bot->OwnsTrail());
}

// The track's jump gap: a ramp rising 20 degrees over 5, then 40 without road. The player's
// and the bots' top speeds are 25 to 33; every racer starting the jump at any race speed lands.
class JumpSpeedTest : public BallContactTest, public ::testing::WithParamInterface<std::pair<double, float>> {};

TEST_P(JumpSpeedTest, LandsBeyondTheGap) {
  const auto [speed, top] = GetParam();
  Road(-10, 30, 0);
  Ramp("JUMP", 30, 5, 5 * std::tan(20 * engine::kDeg2Rad), 10);
  Road(75, 400, 0);
  Bot* bot = Driving(0, 0, speed);
  bot->maxSpeed = top;
  RunUntilZ(bot, 150);
  ASSERT_TRUE(bot->states.create);
  EXPECT_GT(Pos(bot).z, 150);
  EXPECT_NEAR(Pos(bot).y, 0.5f, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(RaceSpeeds, JumpSpeedTest,
                         ::testing::Values(std::pair{16.0, 25.0f}, std::pair{25.0, 25.0f}, std::pair{18.0, 33.0f},
                                           std::pair{33.0, 33.0f}));

TEST_F(BallContactTest, ATrampolineLiftsABallOverABlockAndPullsItDownOnlyWhileRising) {
  Road(-10, 200, 0);
  auto* pad = hub->elements.trampoline->Create();
  pad->transform().SetPosition({0, 0, 30});
  Shape* block = Block({0, 0, 36}, {10, 1.5f, 1});
  Bot* bot = Driving(0, 0, 30);
  float top = 0;
  bool pulled = false;
  for (int i = 0; i < 240 && bot->states.create; ++i) {
    Step();
    top = std::max(top, Pos(bot).y);
    if (bot->isTrampolineJump) pulled = true;
  }
  EXPECT_TRUE(pulled);
  EXPECT_GT(top, 2.0f + 0.5f);
  ASSERT_TRUE(bot->states.create) << "the ball hit the block behind the pad";
  EXPECT_GT(Pos(bot).z, block->transform().position().z + 10);
  EXPECT_FALSE(bot->isTrampolineJump);
}

// At race speeds the physics world's swept-sphere motion keeps two balls from reporting their
// contact (see the racers' report); below that the rule acts as in play.
TEST_F(BallContactTest, TheFasterRacerPushesTheSlowerOne) {
  Road(-10, 200, 0);
  Bot* behind = Driving(0, 0, 13);
  Bot* ahead = Driving(0.3f, 3, 9);
  for (int i = 0; i < 120 && Velocity(ahead).z < 50; ++i) Step();
  const engine::Vec3 v = Velocity(ahead);
  const engine::Vec3 n = glm::normalize(Pos(ahead) - Pos(behind));
  EXPECT_GT(v.z, 50.0f) << "thrown forward at up to 60, the velocity replaced";
  EXPECT_LE(v.z, 60.0f);
  EXPECT_GT(v.x, 0.0f) << "and to its side of the hit";
  EXPECT_GT(n.z, 0.0f);
  EXPECT_LT(Velocity(behind).z, 14);
}

TEST_F(BallContactTest, EqualSpeedsOrOneSpotPushNothing) {
  Road(-10, 200, 0);
  Bot* a = Driving(0, 0, 20);
  Bot* b = Driving(1, 0, 20);
  engine::Collision touch;
  touch.gameObject = &b->gameObject();
  BodyOf(b)->SetVelocity({0, 0, 20});
  a->OnCollisionEnterWithBall(touch);
  EXPECT_EQ(Velocity(b), engine::Vec3(0, 0, 20));
  // Faster, but on the very same spot: there is no direction to push in.
  a->speed = 30;
  b->transform().SetPosition(Pos(a));
  a->OnCollisionEnterWithBall(touch);
  const engine::Vec3 v = Velocity(b);
  EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.z));
  EXPECT_EQ(v, engine::Vec3(0, 0, 20));
}

// A wall without a trigger: the bot cannot see it coming.
TEST_F(BallContactTest, ABlockKillsABotOnlyInARace) {
  for (GameState state : {GameState::GAME, GameState::MENU}) {
    SCOPED_TRACE(static_cast<int>(state));
    const float z = state == GameState::GAME ? 20.0f : 120.0f;
    Road(z - 30, z + 10, 0);
    Block({0, 0, z}, {10, 2, 1}, nullptr, false);
    Bot* bot = Driving(0, z - 20, 20);
    SetState(state);
    // Outside a race nothing drives the bot: push it into the wall.
    for (int i = 0; i < 120; ++i) {
      if (bot->states.create) BodyOf(bot)->SetVelocity({0, Velocity(bot).y, 20});
      Step();
    }
    EXPECT_EQ(bot->isDestroyed, state == GameState::GAME);
  }
}

TEST_F(BallContactTest, OnlyAContactNearTheCentreKills) {
  Road(-10, 200, 0);
  Shape* block = Block({0, 0, 20});
  Bot* bot = Driving(0, 0, 20);
  const engine::Vec3 c = Pos(bot);
  std::vector<engine::ContactPoint> points = {{c + engine::Vec3(0, 0.6f, 0)}, {c + engine::Vec3(0.7f, 0, 0)}};
  engine::Collision hit;
  hit.gameObject = &block->gameObject();
  hit.contacts = points;
  bot->OnCollisionEnterWithShape(hit);
  EXPECT_FALSE(bot->isDestroyed);
  points.push_back({c + engine::Vec3(0, 0, 0.5f)});
  hit.contacts = points;
  bot->OnCollisionEnterWithShape(hit);
  EXPECT_TRUE(bot->isDestroyed);
}

TEST_F(BallContactTest, AFreshTrailStartsWithoutAStreakFromItsLastPlace) {
  Road(-10, 200, 0);
  Bot* bot = Driving(0, 0, 20);
  Run(0.5);
  BallTrail* trail = bot->trail.get();
  ASSERT_NE(trail, nullptr);
  bot->DestroyTrail();
  bot->transform().SetPosition({3, 0.5f, Pos(bot).z + 40});
  bot->CreateTrail();
  Step();
  auto* renderer = bot->trail->gameObject().GetComponent<engine::TrailRenderer>();
  ASSERT_NE(renderer, nullptr);
  for (const auto& p : renderer->points()) EXPECT_GT(p.position.z, Pos(bot).z - 5);
}

}  // namespace
}  // namespace Quib::Application::test
