/*
 * Checks the size of the field per level, the places that UpdatePositions gives out, the counts of
 * bots, and the podium that CheckRanking orders and times. Rivals are pooled stubs that store the
 * place they are given and count their CheckFinish calls, so places depend on z positions alone.
 * Every test calls OnMenu before it sets up its own field, because that call sets the number of
 * bots, clears the counts and puts the player into slot 3 of the ranking. Slots 0 to 2 hold the
 * leaders, front ball first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Node_Position.hpp"
#include "framework/Pool.hpp"
#include "racers/Ball.hpp"
#include "tests/core/CoreScene.hpp"

namespace Quib::Application {
namespace {

using TestScene::CoreScene;

/// A rival ball that only takes its place.
class RankedBall : public Ball {
 public:
  int checks = 0;
  void OnStart() override {}
  // Calls the node base directly and passes over Ball's own step, which keeps the stub to bare
  // node behaviour.
  void OnCreate() override { Quib::Node::OnCreate(); }
  void OnRelease() override {}
  void UpdateInfo(int position) override { racePosition = position; }
  // The count tells a test whether this ball took part in an update.
  void CheckFinish() override { ++checks; }
};

class RaceTest : public CoreScene {
 protected:
  Quib::Pool* bots = nullptr;

  void SetUp() override {
    CoreScene::SetUp();
    race->log = nullptr;
    bots = engine::GameObject::Create("Bots")->AddComponent<Quib::Pool>();
    // The pool builds its balls through this function, so it has to be set before the first Bot
    // call.
    bots->reference = {"Bot", [](engine::Transform* parent) {
                         auto* go = engine::GameObject::Create("Bot", parent);
                         go->AddComponent<RankedBall>();
                         return go;
                       }};
    hub->elements.bot = bots;
    // Set directly, so no entry actions run. Places are not given out in every state, so the tests
    // need this one.
    hub->state = GameState::GAME;
  }
  RankedBall* Bot(float z) {
    auto* b = bots->Create<RankedBall>();
    Quib::SetPosition(b, 0, 0.5, z);
    return b;
  }
  void PlayerAt(float z) { Quib::SetPosition(character, 0, 0.5, z); }
};

TEST_F(RaceTest, FieldOfTheLevel) {
  struct Case {
    int level;
    GameType type;
    int track, count, distance;
  };
  // The normal rows fit 16 + 2 * level bots and 1800 + 100 * level distance: level 5 gives 26 and
  // 2300. The endless row ignores its level 7: track 241 means level 240, and 16 + 480 is 496.
  for (const Case& c : {Case{0, GameType::NORMAL, 1, 16, 1800}, Case{5, GameType::NORMAL, 6, 26, 2300},
                        Case{7, GameType::ENDLESS, 241, 496, 498500}}) {
    hub->gameType = c.type;
    prefs.SetInt(Counter::Key("track.current"), c.level);
    counter->Reset();
    // Starts from values other than zero, so that the reset by OnMenu can be seen.
    race->createCount = race->destroyCount = race->rankCount = 3;
    race->OnMenu();
    EXPECT_EQ(race->GetTrack(), c.track) << c.level;
    EXPECT_EQ(race->GetCount(), c.count) << c.level;
    EXPECT_EQ(race->GetTrackDistance(), c.distance) << c.level;
    EXPECT_EQ(race->GetCreate() + race->GetDestroy() + race->rankCount, 0);
    EXPECT_EQ(race->ranking[3], character);
  }
}

TEST_F(RaceTest, PassedBotsCountAsBehind) {
  race->OnMenu();  // 16 bots
  race->destroyCount = 2;
  PlayerAt(50);
  RankedBall* behind = Bot(40);
  RankedBall* a = Bot(60);
  RankedBall* b = Bot(80);
  RankedBall* c = Bot(70);
  // This ball is 110 behind the player and out of range, so it gets no place and no finish check,
  // while the one 10 behind does.
  RankedBall* farBehind = Bot(-60);
  RankedBall* released = Bot(90);
  // Back in the pool the ball no longer counts. At z 90 it would otherwise lead in place of b.
  released->Destroy(true);
  race->UpdatePositions();
  // 16 - 2 + 1 = 15 for the rearmost ranked ball, one less for each ball ahead of it.
  EXPECT_EQ(behind->GetRacePosition(), 15);
  EXPECT_EQ(character->GetRacePosition(), 14);
  EXPECT_EQ(a->GetRacePosition(), 13);
  EXPECT_EQ(c->GetRacePosition(), 12);
  EXPECT_EQ(b->GetRacePosition(), 11);
  EXPECT_EQ(farBehind->checks, 0);
  EXPECT_EQ(released->checks, 0);
  EXPECT_EQ(b->checks, 1);
  // The player and the bots at 40, 60, 70 and 80.
  EXPECT_EQ(race->balls.size(), 5u);
  EXPECT_EQ(race->ranking[0], b);
  EXPECT_EQ(race->ranking[1], c);
  EXPECT_EQ(race->ranking[2], a);
}

TEST_F(RaceTest, BallsLevelInZKeepTheirListOrder) {
  race->OnMenu();  // 16 bots: the rearmost ranked ball is 17th
  RankedBall* first = Bot(50);
  RankedBall* ahead = Bot(70);
  RankedBall* second = Bot(50);
  PlayerAt(50);
  RankedBall* rear = Bot(30);
  RankedBall* third = Bot(50);
  race->UpdatePositions();
  // The player leads the list, then the bots in pool order; among equal z the earlier one is
  // taken as further back, and two updates of the same field give the same places.
  const std::vector<Ball*> expected = {rear, character, first, second, third, ahead};
  EXPECT_EQ(race->balls, expected);
  race->UpdatePositions();
  EXPECT_EQ(race->balls, expected);
  // Counting down from 17 for the rear ball, the player gets 16 and the three level bots after it
  // 15, 14 and 13.
  EXPECT_EQ(character->GetRacePosition(), 16);
  EXPECT_EQ(third->GetRacePosition(), 13);
}

TEST_F(RaceTest, NoPlacesInTheEndlessGameAtTheFinishOrWithoutThePlayer) {
  race->OnMenu();
  PlayerAt(0);
  RankedBall* bot = Bot(10);
  // Returns true when an update gave the bot no place: -1 is never a real place, so it survives
  // only if nothing was written.
  auto unplaced = [&] {
    bot->racePosition = -1;
    race->UpdatePositions();
    return bot->racePosition == -1;
  };
  // Shows first that this field does get places, so each later result comes from the one condition
  // changed before it.
  EXPECT_FALSE(unplaced());
  hub->state = GameState::FINISH;
  EXPECT_TRUE(unplaced());
  hub->state = GameState::GAME;
  hub->gameType = GameType::ENDLESS;
  EXPECT_TRUE(unplaced());
  hub->gameType = GameType::NORMAL;
  character->states.create = false;
  EXPECT_TRUE(unplaced());
}

TEST_F(RaceTest, TopThreeStayWhenFewerThanFourBallsAreInRange) {
  race->OnMenu();
  PlayerAt(0);
  RankedBall* a = Bot(10);
  RankedBall* b = Bot(20);
  RankedBall* c = Bot(30);
  race->UpdatePositions();
  ASSERT_EQ(race->ranking[0], c);
  // Leaves the player, a and b, one short of the four needed to rewrite the top three. The ranking
  // therefore goes on pointing at c, although c is back in the pool.
  c->Destroy(true);
  race->UpdatePositions();
  EXPECT_EQ(race->ranking[0], c);
  EXPECT_EQ(race->ranking[1], b);
  EXPECT_EQ(race->ranking[2], a);
}

TEST_F(RaceTest, GameUpdatesPlacesEveryTenthFrame) {
  race->OnMenu();
  PlayerAt(0);
  RankedBall* bot = Bot(10);
  for (int frame = 1; frame <= 30; ++frame) {
    race->UpdateGame();
    // Whole division gives the expected count: 0 up to frame 9, 1 from frame 10 and 3 at frame 30.
    EXPECT_EQ(bot->checks, frame / 10) << frame;
  }
}

TEST_F(RaceTest, BotCounts) {
  race->OnMenu();
  race->OnBallCreate();
  race->OnBallCreate();
  race->OnBallDestroy(false);
  EXPECT_EQ(race->GetCreate(), 1);
  // One short of the full 16, so the first call below reaches the limit and the second must not
  // pass it.
  race->destroyCount = race->count - 1;
  race->OnBallDestroy(true);
  race->OnBallDestroy(true);
  EXPECT_EQ(race->GetDestroy(), race->count);
}

class RankingTest : public RaceTest {
 protected:
  std::vector<RankedBall*> slots;
  // Fills the podium with bots of the given places and puts the player in the slot whose place
  // matches its own. A player place outside the list, such as 5, leaves three bots. OnMenu has to
  // come first, since it resets the race.
  void Slots(std::vector<int> places, int playerPlace, int playerTime) {
    race->OnMenu();
    character->racePosition = playerPlace;
    character->raceEndTime = playerTime;
    for (size_t i = 0; i < places.size(); ++i) {
      if (places[i] == playerPlace) {
        race->ranking[i] = character;
        continue;
      }
      RankedBall* b = Bot(static_cast<float>(i));
      b->racePosition = places[i];
      race->ranking[i] = b;
    }
    race->CheckRanking();
  }
  int Time(size_t slot) const { return race->ranking[slot]->raceEndTime; }
  int Place(size_t slot) const { return race->ranking[slot]->GetRacePosition(); }
};

TEST_F(RankingTest, LeaderKeepsItsTimeAndTheOthersFinishLater) {
  // The player moves from slot 1 to slot 0 and keeps its 100. Each follower finishes up to 10
  // after the one ahead, so second is at most 110 and third at most 120.
  Slots({3, 1, 2}, 1, 100);
  EXPECT_EQ(Place(0), 1);
  EXPECT_EQ(Place(1), 2);
  EXPECT_EQ(Place(2), 3);
  EXPECT_EQ(race->ranking[0], character);
  EXPECT_EQ(Time(0), 100);
  EXPECT_GE(Time(1), 100);
  EXPECT_LE(Time(1), 110);
  EXPECT_GE(Time(2), Time(1));
  EXPECT_LE(Time(2), Time(1) + 10);
  EXPECT_EQ(race->rankCount, 3);
}

TEST_F(RankingTest, FifthPlaceFinishesAfterTheWholePodium) {
  // The player is not on the podium, so times run backwards from its 100: third at least 90,
  // second at least 80, first at least 70.
  Slots({2, 1, 3}, 5, 100);
  EXPECT_EQ(Place(0), 1);
  EXPECT_LE(Time(2), 100);
  EXPECT_GE(Time(2), 90);
  EXPECT_LE(Time(1), Time(2));
  EXPECT_GE(Time(1), Time(2) - 10);
  EXPECT_LE(Time(0), Time(1));
  EXPECT_GE(Time(0), Time(1) - 10);
  // Fixed: later updates leave the podium alone.
  RankedBall* newcomer = Bot(500);
  PlayerAt(400);
  // With the player and the newcomer this makes five balls in range, enough to rewrite the top
  // three. Only the fixed podium keeps the newcomer out.
  for (int i = 0; i < 3; ++i) Bot(450.0f + i);
  race->UpdatePositions();
  EXPECT_NE(race->ranking[0], newcomer);
}

TEST_F(RankingTest, SecondPlaceSplitsThePodium) {
  // The player's own time of 60 is the anchor: the winner is placed before it and the third after
  // it.
  Slots({1, 2, 3}, 2, 60);
  EXPECT_EQ(Time(1), 60);
  EXPECT_LE(Time(0), 60);
  EXPECT_GE(Time(2), 60);
}

TEST_F(RankingTest, EmptySlotsAreLeftOut) {
  race->OnMenu();
  character->racePosition = 1;
  character->raceEndTime = 30;
  // The only filled slot is the middle one. It has to move to the front, with the null slots left
  // behind it.
  race->ranking[1] = character;
  race->CheckRanking();
  EXPECT_EQ(race->ranking[0], character);
  EXPECT_EQ(race->ranking[1], nullptr);
  EXPECT_EQ(race->ranking[2], nullptr);
  EXPECT_EQ(character->raceEndTime, 30);
}

}  // namespace
}  // namespace Quib::Application
