// The finish ramp: the pad touched fixes the reward index, the ball is carried to its line and
// stopped, the bonus is paid and FINISH is entered exactly once; without a pad the race still
// finishes once the ball has come to rest.
#include <cmath>
#include <set>

#include "engine/physics/Collider.hpp"
#include "framework/Node_Color.hpp"
#include "racers/FinishJump.hpp"
#include "tests/racers/RacerScene.hpp"

namespace Quib::Application::test {
namespace {

class FinishTest : public RacerScene {
 protected:
  static constexpr float kFinishZ = 100;

  FinishTest() {
    Road(-20, 600, 0);
    finish = hub->elements.plane.finish->Create<FinishLine>();
    finish->transform().SetPosition({0, 0, kFinishZ});
    race->trackDistance = static_cast<int>(kFinishZ);
    hub->stateListeners.push_back([this](GameState, GameState next) {
      if (next == GameState::FINISH) ++finishEntries;
    });
  }

  FinishJump* PadOf(int id) {
    for (FinishJump* j : finish->jumps)
      if (j->jumpId == id) return j;
    return nullptr;
  }

  /// The player racing towards the ramp in the lane of pad `id` (0: between lanes, no pad).
  Character* Racing(int id, double speed = 30) {
    const float x = id > 0 ? PadOf(id)->transform().position().x : 0;
    Character* ch = Player({x, 0.5f, kFinishZ - 40});
    SetState(GameState::GAME);
    ch->speed = speed;
    ch->maxSpeed = static_cast<float>(speed);
    ch->increaseSpeed = 0;
    BodyOf(ch)->SetVelocity({0, 0, static_cast<float>(speed)});
    return ch;
  }

  FinishLine* finish = nullptr;
  int finishEntries = 0;
};

class RewardTest : public FinishTest, public ::testing::WithParamInterface<int> {};

TEST_P(RewardTest, ThePadTouchedFixesTheIndexAndTheBonus) {
  const int id = GetParam();
  counter->values.runCoins = 40;
  counter->values.currency = 100;
  Character* ch = Racing(id);
  Run(8);
  EXPECT_EQ(finish->rewardIndex, id - 1);
  EXPECT_TRUE(ch->autoRoll);
  const float line = finish->lines[size_t(id - 1)]->transform().position().z;
  EXPECT_GT(Pos(ch).z, line + FinishLine::kStopPast);
  EXPECT_LT(Pos(ch).z, line + FinishLine::kStopPast + 2);
  EXPECT_EQ(BodyOf(ch)->constraints(), engine::RigidbodyConstraints::kFreezeAll);
  const int bonus = id - 1 > 1 ? 40 * (id - 2) : 0;
  EXPECT_EQ(counter->values.currency, 100 + bonus);
  EXPECT_EQ(hub->state, GameState::FINISH);
  EXPECT_EQ(finishEntries, 1);
}

INSTANTIATE_TEST_SUITE_P(Pads, RewardTest, ::testing::Values(1, 2, 3, 4, 5));

TEST_F(FinishTest, FinishIsEnteredHalfASecondAfterTheStopAndOnlyOnce) {
  Character* ch = Racing(3);
  for (int i = 0; i < 600 && !finish->finishing; ++i) Step();
  ASSERT_TRUE(finish->finishing);
  Run(0.45);
  EXPECT_NE(hub->state, GameState::FINISH);
  Run(0.1);
  EXPECT_EQ(hub->state, GameState::FINISH);
  // The ramp keeps seeing a ball at rest past the lines; nothing enters FINISH again, even
  // once the game has moved on.
  hub->ChangeState(GameState::MENU);
  Run(2);
  EXPECT_EQ(finishEntries, 1);
  EXPECT_TRUE(ch->states.create);
}

TEST_F(FinishTest, ASecondPadChangesNothingButItsColour) {
  Racing(0);
  PadOf(4)->OnTriggerEnterCharacter(*hub->character->collider);
  PadOf(2)->OnTriggerEnterCharacter(*hub->character->collider);
  EXPECT_EQ(finish->rewardIndex, 3);
  EXPECT_EQ(Quib::GetColor(PadOf(4)), PadOf(4)->color[1]);
  EXPECT_EQ(Quib::GetColor(PadOf(2)), PadOf(2)->color[1]);
  finish->SetFinishJumpId(0);
  finish->SetFinishJumpId(6);
  EXPECT_EQ(finish->rewardIndex, 3);
}

TEST_F(FinishTest, BotsPassThePadsWithoutChoosingALine) {
  SetState(GameState::GAME);
  Bot* bot = MakeBot({PadOf(5)->transform().position().x, 0.5f, kFinishZ - 20});
  bot->catchUp = false;
  bot->speed = 25;
  Run(3);
  EXPECT_EQ(finish->rewardIndex, -1);
  EXPECT_TRUE(finish->entered);
}

TEST_F(FinishTest, NoPadTouchedFinishesWithIndexOneOnceTheBallRests) {
  for (FinishJump* pad : finish->jumps) pad->gameObject().GetComponent<engine::Collider>()->SetEnabled(false);
  Character* ch = Racing(0);
  Run(12);
  EXPECT_TRUE(finish->entered);
  EXPECT_FALSE(ch->autoRoll);
  EXPECT_EQ(finish->rewardIndex, 1);
  EXPECT_EQ(hub->state, GameState::FINISH);
  EXPECT_EQ(finishEntries, 1);
}

// A slow ball comes to rest on the ramp well short of its last line: the race still finishes.
TEST_F(FinishTest, ABallThatStopsShortOfTheLastLineStillFinishes) {
  for (FinishJump* pad : finish->jumps) pad->gameObject().GetComponent<engine::Collider>()->SetEnabled(false);
  Character* ch = Racing(0, 8);
  Run(12);
  const float last = finish->lines.back()->transform().position().z;
  EXPECT_LT(Pos(ch).z, last);
  EXPECT_EQ(hub->state, GameState::FINISH);
  EXPECT_EQ(finish->rewardIndex, 1);
  EXPECT_EQ(finishEntries, 1);
}

TEST_F(FinishTest, EveryHandOutGivesEachPadALaneOfItsOwn) {
  for (int round = 0; round < 6; ++round) {
    std::set<int> lanes;
    for (FinishJump* pad : finish->jumps) lanes.insert(static_cast<int>(std::lround(pad->transform().localPosition().x)));
    EXPECT_EQ(lanes, (std::set<int>{-4, -2, 0, 2, 4}));
    finish->Destroy(true);
    EXPECT_EQ(finish->rewardIndex, -1);
    finish = hub->elements.plane.finish->Create<FinishLine>();
  }
}

}  // namespace
}  // namespace Quib::Application::test
