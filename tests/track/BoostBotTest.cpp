// The boost-pad and bot generators: pads only on free road, bots up to the race's count.
#include <cmath>

#include "engine/core/Transform.hpp"
#include "racers/Bot.hpp"
#include "tests/track/TrackScene.hpp"
#include "track/pieces/Figure.hpp"

namespace Quib::Application::test {
namespace {

// Runs the boost-pad and bot generators on a small track and compares what they lay with the
// expected places. Both fixtures put their piece pool into the hub first, and the tests read the
// laid pieces back from that same pool. A test then resets or places a generator's cursor, calls
// Create for one step or Generator::Run for a whole stretch, and checks the pieces, the cursor
// and, for bots, the race's counter.
class BoostTest : public TrackScene {
 protected:
  BoostTest() {
    hub->elements.boost.elements = Pool("Boosts", Content::BoostPadTemplate(hub));
    pillars = TrackPool("Pillar");
  }
  // Pillars are not given back, so the first parameters.count elements of the pool are the pillars
  // laid so far, which the pad test relies on.
  Figure* PillarAt(float x, float z) {
    auto* f = pillars->Create<Figure>();
    f->transform().SetPosition({x, 0, z});
    return f;
  }
  Quib::Pool* pillars = nullptr;
};

struct FreeCase {
  const char* name;
  engine::Vec3 pad;
  bool free;
};

class FreeSpace : public BoostTest, public ::testing::WithParamInterface<FreeCase> {};

TEST_P(FreeSpace, APadNeedsThreeClearEachWay) {
  // A pillar (1 wide, 1 deep) laid in this very frame, before any physics step: the test sees it.
  PillarAt(0, 200);
  EXPECT_EQ(Generators::Boost::IsFree(GetParam().pad), GetParam().free);
}

// The pillar reaches 0.5 from its centre and a pad needs 3 more, so the limit is 3.5: at 196.6 the
// pad is 3.4 away and refused, at 196.4 it is 3.6 away and free.
INSTANTIATE_TEST_SUITE_P(Around, FreeSpace,
                         ::testing::Values(FreeCase{"OnIt", {0, 0.1f, 200}, false},
                                           FreeCase{"JustInFront", {0, 0.1f, 196.6f}, false},
                                           FreeCase{"ClearInFront", {0, 0.1f, 196.4f}, true},
                                           FreeCase{"ClearBehind", {0, 0.1f, 203.6f}, true},
                                           FreeCase{"BesideIt", {3.4f, 0.1f, 200}, false},
                                           FreeCase{"ClearBeside", {-3.6f, 0.1f, 200}, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(BoostTest, GapsKeepPadsOff) {
  // The gap pieces hold an untagged volume on the obstacle layer over the missing road.
  auto* gap = TrackPool("JumpGap")->Create<Figure>();
  gap->transform().SetPosition({-4, 0, 300});
  EXPECT_FALSE(Generators::Boost::IsFree({0, 0.1f, 320}));
  EXPECT_TRUE(Generators::Boost::IsFree({0, 0.1f, 350}));
}

TEST_F(BoostTest, PadsAreLaidOnlyWhereTheRoadIsFree) {
  // Pillars stand at 280, 295 and so on up to 475. Between two of them 15 - 2 * 3.5 = 8 units stay
  // free, so pads have somewhere to go.
  for (float z = 280; z < 480; z += 15) PillarAt(0, z);
  auto* boost = generator->raceItems.boost;
  boost->Reset();
  ASSERT_EQ(boost->position.z, kRaceDistance);
  MoveCamera(300);
  Generator::Run(boost);
  EXPECT_GT(boost->position.z, 300 + Generators::Boost::kLookAhead);
  Quib::Pool* pads = hub->elements.boost.elements;
  // With no pad laid, the loops below would pass without checking anything.
  ASSERT_GT(LiveCount(pads), 0);
  for (int i = 0; i < pads->parameters.count; ++i) {
    const engine::Vec3 p = pads->elements[i]->transform().position();
    EXPECT_FLOAT_EQ(p.y, 0.1f);
    for (int k = 0; k < pillars->parameters.count; ++k) {
      const engine::Vec3 o = pillars->elements[k]->transform().position();
      // Being clear along one axis is enough: a pad at z 287.5 is 7.5 from the pillars at 280 and
      // 295 and may have any x.
      EXPECT_TRUE(std::abs(p.x - o.x) > 3.5f || std::abs(p.z - o.z) > 3.5f) << "pad at " << p.x << ", " << p.z;
    }
  }
}

// ---- bots -----------------------------------------------------------------------------------

class BotTest : public TrackScene {
 protected:
  BotTest() {
    hub->elements.bot = Pool("Bots", Content::BotTemplate(hub));
    Player({0, 0.5f, 10});
    bots = generator->raceItems.bot;
    bots->startPositionPadding = 16;
    bots->startBallsPadding = 4;
    bots->startBallsPosition = 2.5f;
  }
  std::vector<engine::Vec3> BotPositions() {
    std::vector<engine::Vec3> out;
    Quib::Pool* pool = hub->elements.bot;
    for (int i = 0; i < pool->parameters.count; ++i) out.push_back(pool->elements[i]->transform().position());
    return out;
  }
  Generators::Bot* bots = nullptr;
};

// createdBefore is written to the race before the run and createdAfter is expected from it;
// cursorMoves tells whether the run advanced at all.
struct CapCase {
  const char* name;
  GameState state;
  int count;
  int createdBefore;
  int createdAfter;
  bool cursorMoves;
};

class BotCap : public BotTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(BotCap, NeverMoreThanTheRaceCount) {
  const CapCase& c = GetParam();
  SetState(c.state);
  race->count = c.count;
  race->createCount = c.createdBefore;
  bots->Reset();
  // Read after Reset, because Reset places the cursor itself and that move must not count as
  // laying.
  const float before = bots->position.z;
  Generator::Run(bots);
  EXPECT_EQ(race->GetCreate(), c.createdAfter);
  EXPECT_EQ(bots->position.z != before, c.cursorMoves);
  // A step lays up to three bots, so the last one may carry the cursor past the look-ahead, but by
  // less than three spacings.
  EXPECT_LT(bots->position.z - 0, Generators::Bot::kLookAhead + 3 * Generators::Bot::kGroupSpacing);
}

INSTANTIATE_TEST_SUITE_P(
    States, BotCap,
    ::testing::Values(CapCase{"MenuGridUpToTheCount", GameState::MENU, 16, 0, 16, true},
                      // 26 grid places fit in the 120 ahead; the count stops it first only when lower.
                      CapCase{"MenuGridUpToTheWindow", GameState::MENU, 40, 0, 26, true},
                      CapCase{"GameCountReached", GameState::GAME, 16, 16, 16, false},
                      CapCase{"GameFillsToTheCount", GameState::GAME, 20, 16, 20, true},
                      CapCase{"ReviveFillsToo", GameState::REVIVE, 18, 16, 18, true},
                      CapCase{"NoneAfterTheFinish", GameState::FINISH, 16, 0, 0, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(BotTest, RaceBotsComeInGroupsTwentyApart) {
  SetState(GameState::GAME);
  // A count of 100 keeps the cap out of play, so the group's own size decides how many are laid.
  race->count = 100;
  bots->position = {0, 1, 60};
  bots->Create();
  const std::vector<engine::Vec3> laid = BotPositions();
  ASSERT_TRUE(laid.size() == 2 || laid.size() == 3);
  // The group size varies, so the expected cursor follows from it: three bots stand at 60, 80 and
  // 100 and leave the cursor at 120.
  EXPECT_EQ(bots->position.z, 60 + 20 * laid.size());
  for (size_t i = 0; i < laid.size(); ++i) {
    EXPECT_EQ(laid[i].z, 60 + 20 * i);
    EXPECT_FLOAT_EQ(laid[i].y, 1.5f);
    EXPECT_LE(std::abs(laid[i].x), 4.5f);
  }
}

TEST_F(BotTest, GridColumnsAlternateAcrossRaces) {
  SetState(GameState::MENU);
  // An odd first race ends on the left column, so the next must start on the right; an even one
  // could not tell alternating from restarting.
  race->count = 3;
  bots->Reset();
  Generator::Run(bots);
  // The first three bots still count towards the 6, so this run adds three more.
  race->count = 6;
  bots->Reset();
  Generator::Run(bots);
  std::vector<float> xs;
  for (const engine::Vec3& p : BotPositions()) xs.push_back(p.x);
  // The second race's grid starts on the column the first race's did not end on.
  EXPECT_EQ(xs, (std::vector<float>{-2.5f, 2.5f, -2.5f, 2.5f, -2.5f, 2.5f}));
}

}  // namespace
}  // namespace Quib::Application::test
