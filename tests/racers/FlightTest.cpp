// Flight: a special ball leaving a flight ramp flies for 8 s at a fixed height over the road,
// passes obstacles with its collider off, shows and hides its accessory, and lands again.
#include "engine/physics/Collider.hpp"
#include "racers/BallFly.hpp"
#include "racers/BallFlyTuijinqi.hpp"
#include "tests/racers/RacerScene.hpp"
#include "ui/screens/Store.hpp"

namespace Quib::Application::test {
namespace {

class FlightTest : public RacerScene {
 protected:
  using Reference = UI::Store::Reference;
  using StoreItemState = UI::Store::StoreItemState;

  FlightTest() {
    // A store of 28 balls, ball 1 selected; the special balls at the store's positions.
    store = Entity<Screens::Store>("Store");
    store->references.resize(28);
    for (int i = 0; i < 28; ++i) {
      store->references[size_t(i)].wordIndex = i;
      store->references[size_t(i)].state = StoreItemState::NORMAL;
    }
    store->references[1].state = StoreItemState::SELECTED;
    hub->screens.store = store;
  }

  /// The player racing on a road with a flight ramp at z 30 that it leaves at race speed.
  Character* OverAFlightRamp(int ball, double frameDt = kDt) {
    Road(-20, 3000, 0);
    Ramp("FLY", 30, 8, 1.5f, 10);
    Character* ch = Player({0, 0.5f, 0});
    ch->ChangeMaterialSprite(&store->references[size_t(ball)]);
    SetState(GameState::GAME);
    ch->speed = 25;
    ch->maxSpeed = 25;
    ch->increaseSpeed = 0;
    for (int i = 0; i < 600 && !ch->IsInFly() && ch->states.create && Pos(ch).z < 60; ++i) Step(1, frameDt);
    return ch;
  }

  Screens::Store* store = nullptr;
};

TEST_F(FlightTest, ASpecialBallLeavingAFlightRampFliesOverObstaclesAndLands) {
  Character* ch = OverAFlightRamp(store->zhuqingtingBall);
  ASSERT_TRUE(ch->IsInFly());
  EXPECT_FALSE(ch->collider->enabled());
  EXPECT_FALSE(ch->OwnsTrail());
  // Blocks on the road ahead: flying, the ball goes over them.
  for (float z : {80.0f, 120.0f, 160.0f}) Block({0, 0, z}, {10, 3, 1});
  Run(1.5);
  EXPECT_NEAR(Pos(ch).y, ch->lastPlaneY + static_cast<float>(ch->flyHeight), 0.01f);
  Run(7.0);
  EXPECT_TRUE(ch->states.create) << "no obstacle hit while flying";
  EXPECT_FALSE(ch->IsInFly());
  EXPECT_TRUE(ch->collider->enabled());
  EXPECT_TRUE(ch->OwnsTrail());
  EXPECT_EQ(BodyOf(ch)->constraints(), Character::kAfterFlightConstraints);
}

TEST_F(FlightTest, APlainBallLeavesAFlightRampAsAJump) {
  Character* ch = OverAFlightRamp(2);
  EXPECT_FALSE(ch->IsSpecBall());
  EXPECT_FALSE(ch->IsInFly());
  EXPECT_TRUE(ch->collider->enabled());
  EXPECT_FALSE(ch->onLauncher);
  EXPECT_EQ(BodyOf(ch)->constraints(), Ball::kFreeFlightConstraints);
}

// The flight is timed in game time, so it lasts 8 s whatever the frame rate.
class FlightFrameRateTest : public FlightTest, public ::testing::WithParamInterface<double> {};

TEST_P(FlightFrameRateTest, LastsEightSeconds) {
  const double dt = GetParam();
  Character* ch = OverAFlightRamp(store->pensheBall, dt);
  ASSERT_TRUE(ch->IsInFly());
  const double start = engine.time().time;
  while (ch->IsInFly() && engine.time().time - start < 20) Step(1, dt);
  // The flight's first frame counts twice: StartFly runs one step of it at once.
  EXPECT_NEAR(engine.time().time - start, 8.0, 2 * dt + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FlightFrameRateTest, ::testing::Values(1.0 / 60, 1.0 / 30, 1.0 / 20));

TEST_F(FlightTest, TheAccessoryShowsWithTheFlightAndShrinksAwayNearItsEnd) {
  Character* ch = OverAFlightRamp(store->zhuqingtingBall);
  ASSERT_TRUE(ch->IsInFly());
  EXPECT_EQ(ch->activeAcc, ch->accs.zhuqingting);
  EXPECT_TRUE(ch->accs.zhuqingting->states.create);
  EXPECT_LE(ch->flySpeed, ch->maxFlySpeed * 0.7f + 1e-4f);
  Run(7.2);
  EXPECT_FALSE(ch->accs.zhuqingting->states.create) << "hidden once less than 1.5 s remain";
}

TEST_F(FlightTest, TheCapStaysOnForTheWholeRunAndANormalSkinTakesEverythingOff) {
  Road(-20, 3000, 0);
  Character* ch = Player({0, 0.5f, 0});
  ch->ChangeMaterialSprite(&store->references[size_t(store->ermaiBall)]);
  EXPECT_FALSE(ch->IsSpecBall()) << "the cap is no flying ball";
  Run(0.6);
  EXPECT_TRUE(ch->accs.ermai->states.create);
  SetState(GameState::GAME);
  ch->StartFly();
  Run(9);
  EXPECT_TRUE(ch->accs.ermai->states.create) << "a flight's end leaves the cap on";
  ch->ChangeMaterialSprite(&store->references[3]);
  for (BallFly* acc : {ch->accs.ermai, ch->accs.zhuqingting, ch->accs.jiangluosan, ch->accs.pensheqi})
    EXPECT_FALSE(acc->states.create);
}

TEST_F(FlightTest, ThrustersAppearAMomentAfterTheAccessoryAndNotIfItGoesFirst) {
  Player({0, 0.5f, 0});
  auto* jets = dynamic_cast<BallFlyTuijinqi*>(hub->character->accs.pensheqi);
  ASSERT_NE(jets, nullptr);
  ASSERT_FALSE(jets->tuijinqi.empty());
  jets->Create(true);
  EXPECT_FALSE(jets->tuijinqi[0]->activeSelf());
  Run(0.2);
  jets->Destroy(true);
  Run(0.3);
  EXPECT_FALSE(jets->tuijinqi[0]->activeSelf());
  jets->Create(true);
  Run(0.4);
  for (auto* part : jets->tuijinqi) EXPECT_TRUE(part->activeSelf());
}

TEST_F(FlightTest, ATrialBallIsTakenOffInTheMenuOnceItsRaceIsOver) {
  Character* ch = Player({0, 0.5f, 0});
  store->references[7].state = StoreItemState::LOCKED;
  counter->values.tryBallIndex = 7;
  ch->ChangeMaterialSprite(store->GetReferenceByState(StoreItemState::SELECTED));
  EXPECT_EQ(ch->reference->wordIndex, 7);
  ch->OnFinish();
  EXPECT_EQ(counter->values.tryBallIndex, -1);
  ch->OnMenu();
  EXPECT_EQ(ch->reference->wordIndex, 1);
}

}  // namespace
}  // namespace Quib::Application::test
