/*
 * Checks how a level's list of track sections is built on menu entry and how getNextScenario draws
 * from it. The fixture registers a separate object for each section kind and for the blank, coin,
 * flight and word sections, so results can be compared by pointer. Tests go through EnterLevel
 * first, then count the list or draw from it many times. The random generator is shared, so tests
 * that need a repeatable order seed it before the list is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.hpp"
#include "framework/Pool.hpp"
#include "tests/core/CoreScene.hpp"
#include "track/generators/Scenario.hpp"

namespace Quib::Application {
namespace {

using TestScene::CoreScene;

/// A section kind whose permission to run is set by the test.
class TestScenario : public Scenario {
 public:
  bool may = true;
  bool State() const override { return may; }
};

class LevelDataTest : public CoreScene {
 protected:
  // kinds[i] is the same object as allScenarios[i], so i is also the column of the table of
  // counts.
  std::vector<TestScenario*> kinds;
  TestScenario *blank = nullptr, *coin = nullptr, *fly = nullptr, *word = nullptr;

  void SetUp() override {
    CoreScene::SetUp();
    auto make = [this](const std::string& name) {
      return engine::GameObject::Create(name)->AddComponent<TestScenario>();
    };
    for (int i = 0; i < LevelData::kScenarioKinds; ++i) {
      kinds.push_back(make("kind" + std::to_string(i)));
      levelData->allScenarios.push_back(kinds.back());
    }
    levelData->scenarioBlank = blank = make("blank");
    levelData->scenarioCoin = coin = make("coin");
    levelData->scenarioFly = fly = make("fly");
    levelData->scenarioWord = word = make("word");
  }

  // Writes the level both to the live counter and to the stored preference, so that the two agree
  // when OnMenu builds the list.
  void EnterLevel(int level) {
    counter->values.track.current = level;
    levelData->log = nullptr;
    prefs.SetInt(Counter::Key("track.current"), level);
    levelData->OnMenu();
  }

  /// How many times each scenario appears in the level's list.
  std::map<const Scenario*, int> Counts() const {
    std::map<const Scenario*, int> out;
    for (const Scenario* s : levelData->scenarious) ++out[s];
    return out;
  }
};

TEST_F(LevelDataTest, EachLevelUsesItsRowOfTheTable) {
  for (int level : {0, 3, 9, 15, 16, 40}) {
    EnterLevel(level);
    // Levels past the last row share it: 16 and 40 both use row 15.
    const int row = std::min(level, 15);
    // A local copy, because indexing a map inserts missing keys. A kind with a zero in its row is
    // absent from the list and reads as 0 here.
    std::map<const Scenario*, int> counts = Counts();
    // Starts at 2 for the blank sections, which the table does not count. Level 0 has 12 from its
    // row, so 14 in all.
    size_t total = 2;
    for (int i = 0; i < LevelData::kScenarioKinds; ++i) {
      EXPECT_EQ(counts[kinds[static_cast<size_t>(i)]], LevelData::ScenarioCounts[static_cast<size_t>(row)][static_cast<size_t>(i)])
          << "level " << level << " kind " << i;
      total += static_cast<size_t>(LevelData::ScenarioCounts[static_cast<size_t>(row)][static_cast<size_t>(i)]);
    }
    EXPECT_EQ(counts[blank], 2) << "level " << level;
    EXPECT_EQ(levelData->scenarious.size(), total);
  }
  EnterLevel(0);
  EXPECT_EQ(levelData->scenarious.size(), 14u);
}

TEST_F(LevelDataTest, FewerKindsCapTheRow) {
  // The row is also held to the number of registered kinds: with four of them level 9 reads row 3
  // and not row 9. The size is 3 + 0 + 6 + 0 + 2 = 11.
  levelData->allScenarios.resize(4);
  EnterLevel(9);
  // Row 3: 3, 0, 6, 0 of the four kinds, and the two blanks.
  std::map<const Scenario*, int> counts = Counts();
  EXPECT_EQ(counts[kinds[0]], 3);
  EXPECT_EQ(counts[kinds[2]], 6);
  EXPECT_EQ(levelData->scenarious.size(), 11u);
}

TEST_F(LevelDataTest, ShuffleIsSeededAndFair) {
  // Seeds before entering the level, as the shuffle happens while the list is built. Each call
  // seeds for itself, so the order in which the comparisons below evaluate their two sides does
  // not matter.
  auto order = [this](uint64_t seed) {
    engine::Random::Get().Seed(seed);
    EnterLevel(0);
    return levelData->scenarious;
  };
  EXPECT_EQ(order(11), order(11));
  EXPECT_NE(order(11), order(12));
  // Over many rebuilds each place holds each kind as often as the kind's share of the list:
  // kind 0 is 8 of 14 entries.
  engine::Random::Get().Seed(99);
  int first = 0, last = 0;
  const int runs = 4000;
  for (int i = 0; i < runs; ++i) {
    EnterLevel(0);
    first += levelData->scenarious.front() == kinds[0];
    last += levelData->scenarious.back() == kinds[0];
  }
  // The standard error of a share of 0.57 over 4000 runs is about 0.008, so 0.03 leaves nearly
  // four times that for chance.
  EXPECT_NEAR(first / double(runs), 8.0 / 14, 0.03);
  EXPECT_NEAR(last / double(runs), 8.0 / 14, 0.03);
}

TEST_F(LevelDataTest, EndlessStartsWithAFixedOrder) {
  hub->gameType = GameType::ENDLESS;
  // The endless game replaces the level given here with its own.
  EnterLevel(3);
  EXPECT_EQ(levelData->lv, LevelData::kEndlessLevel);
  EXPECT_TRUE(levelData->endless);
  const std::vector<Scenario*>& list = levelData->scenarious;
  ASSERT_EQ(list.size(), 33u);
  EXPECT_EQ(list[2], coin);
  EXPECT_EQ(list.back(), coin);
  // The expected indexes fit a count that rises by two per draw, taken modulo 7: 2, 4, 6, then 8
  // gives 1, 14 gives 0 and the ninth draw, 18, gives 4.
  for (size_t index : {2, 4, 6, 1, 3, 5, 0, 2, 4}) EXPECT_EQ(levelData->getNextScenario(), list[index]);
  EXPECT_EQ(levelData->pickCount, 18);
}

TEST_F(LevelDataTest, WhileFlyingTheLastTwoEntriesAreLeftOut) {
  EnterLevel(0);
  character->flying = true;
  const std::vector<Scenario*> list = levelData->scenarious;
  for (int i = 0; i < 500; ++i) {
    Scenario* s = levelData->getNextScenario();
    // With 14 entries the place must be below 12. A section from outside the list, such as the
    // coin one, would give 14 and fail as well, so this also rules out special sections during
    // flight.
    auto at = std::find(list.begin(), list.end(), s) - list.begin();
    EXPECT_LT(at, static_cast<long>(list.size()) - 2);
  }
  // Two entries: both may come; one entry: only that one.
  levelData->scenarious = {kinds[0], kinds[1]};
  std::map<Scenario*, int> seen;
  for (int i = 0; i < 200; ++i) ++seen[levelData->getNextScenario()];
  EXPECT_GT(seen[kinds[0]], 0);
  EXPECT_GT(seen[kinds[1]], 0);
  levelData->scenarious = {kinds[5]};
  for (int i = 0; i < 50; ++i) EXPECT_EQ(levelData->getNextScenario(), kinds[5]);
}

TEST_F(LevelDataTest, SpecialSectionsComeWithTheirChances) {
  engine::Random::Get().Seed(5);
  EnterLevel(0);
  character->isSpecBall = true;
  std::map<const Scenario*, int> picks;
  const int n = 20000;
  for (int i = 0; i < n; ++i) ++picks[levelData->getNextScenario()];
  const double p = 50.0 / 101;  // Probably(50)
  // The sections are tried in turn, each only when the ones before it missed: flight about 0.495,
  // word 0.505 * 0.495 = 0.25, coin 0.505 * 0.505 * 0.198 = 0.05.
  EXPECT_NEAR(picks[fly] / double(n), p, 0.015);
  EXPECT_NEAR(picks[word] / double(n), (1 - p) * p, 0.015);
  EXPECT_NEAR(picks[coin] / double(n), (1 - p) * (1 - p) * 20.0 / 101, 0.01);

  // A plain ball never gets the flight section; a section that may not run is never offered.
  character->isSpecBall = false;
  word->may = false;
  picks.clear();
  for (int i = 0; i < 5000; ++i) ++picks[levelData->getNextScenario()];
  EXPECT_EQ(picks[fly], 0);
  EXPECT_EQ(picks[word], 0);
  EXPECT_GT(picks[coin], 0);
}

TEST_F(LevelDataTest, CoinLaneIsAWholeNumberAcrossTheRoad) {
  EnterLevel(0);
  // Small whole numbers are exact as floats, so they work as keys. The map is sorted, which makes
  // its ends the outermost lanes: -4 to 4 is nine.
  std::map<float, int> lanes;
  for (int i = 0; i < 2000; ++i) {
    levelData->getNextScenario();
    ++lanes[levelData->coinPosX];
  }
  EXPECT_EQ(lanes.size(), 9u);
  EXPECT_EQ(lanes.begin()->first, -4);
  EXPECT_EQ(lanes.rbegin()->first, 4);
}

TEST_F(LevelDataTest, MenuEntryResetsTheRestOfTheLevelState) {
  Quib::Pool* standard = engine::GameObject::Create("Decorations")->AddComponent<Quib::Pool>();
  Quib::Pool* other = engine::GameObject::Create("Other")->AddComponent<Quib::Pool>();
  hub->elements.decoration = standard;
  // A different pool is set as current, so that the return to the standard one can be seen.
  hub->elements.curDecoration = other;
  levelData->beginFly = true;
  EnterLevel(0);
  levelData->getNextScenario();
  EXPECT_FALSE(levelData->beginFly);
  EXPECT_EQ(hub->elements.curDecoration, standard);
  EXPECT_EQ(levelData->GetNextRoadLength(2, 1234), 600);
  EnterLevel(0);
  EXPECT_EQ(levelData->pickCount, 0);
  levelData->scenarious.clear();
  // An empty list gives null, which a caller has to expect.
  EXPECT_EQ(levelData->getNextScenario(), nullptr);
}

}  // namespace
}  // namespace Quib::Application
