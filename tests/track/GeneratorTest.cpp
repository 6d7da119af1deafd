// The track generator: where a race starts each cursor, when a segment ends in a gap, what a
// segment change does, and that one frame of generation always ends.
#include <cmath>

#include "core/Event.hpp"
#include "engine/core/Transform.hpp"
#include "framework/Node_Position.hpp"
#include "tests/track/TrackScene.hpp"
#include "track/generators/Scenario1.hpp"
#include "track/generators/ScenarioBlank.hpp"
#include "track/pieces/Figure.hpp"

namespace Quib::Application::test {
namespace {

class GeneratorTest : public TrackScene {
 protected:
  GeneratorTest() {
    blank = Part<ScenarioBlank>("ScenarioBlank");
    blank->scenarious = generator->raceItems.scenarious;
    blank->distanceMin = blank->distanceMax = 40;
    levelData->scenarioBlank = blank;
    hub->elements.plane.current = TrackPool("Road");
    hub->elements.figureFall = TrackPool("FallGap");
    hub->elements.figureJump = TrackPool("JumpGap");
  }

  Generators::Plane* plane() { return generator->raceItems.plane; }

  /// Seeds the generator so that the frame's only draws say: a gap, then a fall (or a jump).
  void SeedGap(bool fall) {
    SeedWhere([fall](engine::Random& r) {
      const bool gap = r.Range(0, 101) < Generator::kGapChance;
      const bool isFall = r.Range(1, 11) < 6;
      return gap && isFall == fall;
    });
  }

  ScenarioBlank* blank = nullptr;
};

TEST_F(GeneratorTest, ARaceStartsEveryCursorAtItsPlace) {
  Player({3, 2, 80});
  generator->raceItems.bot->startPositionPadding = 16;
  generator->OnMenu();
  EXPECT_EQ(plane()->position, engine::Vec3(0, 0, -15));
  EXPECT_FALSE(plane()->finish);
  EXPECT_EQ(sequencer()->position.z, 400);
  EXPECT_EQ(sequencer()->current, blank);
  EXPECT_EQ(blank->position.z, 400);
  EXPECT_EQ(generator->raceItems.boost->position.z, kRaceDistance);
  EXPECT_EQ(generator->raceItems.bot->position.z, 16);
  EXPECT_EQ(generator->nextChangePos, LevelData::kRoadLength);
  EXPECT_EQ(generator->curRaceColliderTrans, generator->raceColliderTrans1);
  EXPECT_EQ(generator->curRaceColliderTrans->position(), engine::Vec3(0, 0, 600));
  EXPECT_EQ(generator->raceColliderTrans2->position(), engine::Vec3(-100, 0, -20));
  // The player's ball stands at the start, created.
  ASSERT_NE(hub->character, nullptr);
  EXPECT_TRUE(hub->character->states.create);
  EXPECT_EQ(hub->character->transform().position(), engine::Vec3(0, 0.5f, 10));

  // A reset outside the menu restarts the sections close behind; a section was running, so the
  // usual spacing of 20 comes on top.
  SetState(GameState::REVIVE);
  generator->OnRevive();
  EXPECT_EQ(sequencer()->position.z, 60);
}

struct GapCase {
  const char* name;
  int level;
  /// The plane generator's cursor against the segment end (600).
  float planeZ;
  float sequencerZ;
  int finishDistance;
  bool finishLaid;
  bool flying;
  bool rollLow;
  bool gap;
};

class GapDecision : public GeneratorTest, public ::testing::WithParamInterface<GapCase> {};

TEST_P(GapDecision, OnlyWhenEveryRuleAllows) {
  const GapCase& c = GetParam();
  Player()->flyTime = c.flying ? 3.0f : 0.0f;
  generator->nextChangePos = 600;
  generator->position = {0, 0, 0};
  plane()->position.z = c.planeZ;
  plane()->finish = c.finishLaid;
  sequencer()->position.z = c.sequencerZ;
  levelData->lv = c.level;
  SetFinish(c.finishDistance);
  NextRollLow(c.rollLow);
  generator->DecideBreakRoad();
  EXPECT_EQ(generator->breakRoad, c.gap);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, GapDecision,
    ::testing::Values(GapCase{"AllHold", 11, 605, 650, 10000, false, false, true, true},
                      GapCase{"AtTheSegmentEndExactly", 11, 600, 650, 10000, false, false, true, true},
                      GapCase{"BeforeTheSegmentEnd", 11, 595, 650, 10000, false, false, true, false},
                      GapCase{"FinishAlreadyLaid", 11, 605, 650, 10000, true, false, true, false},
                      GapCase{"SectionsNotCaughtUp", 11, 605, 700, 10000, false, false, true, false},
                      GapCase{"LevelTen", 10, 605, 650, 10000, false, false, true, false},
                      GapCase{"RollFails", 11, 605, 650, 10000, false, false, false, false},
                      // The road cursor (0) must be below the finish distance - 600.
                      GapCase{"WithinSixHundredOfTheFinish", 11, 605, 650, 600, false, false, true, false},
                      GapCase{"JustOutsideTheMargin", 11, 605, 650, 601, false, false, true, true},
                      GapCase{"PlayerFlying", 11, 605, 650, 10000, false, true, true, false}),
    [](const auto& row) { return std::string(row.param.name); });

class GapLayout : public GeneratorTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GapLayout, ASegmentEndingInAGapMovesTheRoadOn) {
  const bool fall = GetParam();
  Player({0, 0.5f, 10});
  levelData->lv = 12;
  generator->OnMenu();
  // Only the road is generated, so the frame's draws are the gap's.
  generator->raceItems.boost->active = false;
  generator->raceItems.bot->active = false;
  sequencer()->active = false;
  // Lay the road up to the segment end without crossing it.
  MoveCamera(600 - kRaceDistance);
  generator->UpdateComponents();
  ASSERT_EQ(plane()->position.z, 600);
  const float sectionBefore = sequencer()->position.z;

  MoveCamera(600 - kRaceDistance + 1);
  SeedGap(fall);
  generator->UpdateComponents();
  ASSERT_TRUE(generator->breakRoad);

  Quib::Pool* pieces = fall ? hub->elements.figureFall : hub->elements.figureJump;
  ASSERT_EQ(LiveCount(pieces), 1);
  const engine::Vec3 piece = pieces->Element()->transform().position();
  EXPECT_EQ(piece, engine::Vec3(-4, 0, fall ? 595 : 600));
  const engine::Vec3 road = fall ? engine::Vec3(0, -80, 645) : engine::Vec3(0, 0, 645);
  EXPECT_EQ(generator->position, road);
  EXPECT_EQ(generator->planePosition, road);
  EXPECT_EQ(plane()->position, road);
  EXPECT_EQ(generator->raceItems.boost->position, road);
  EXPECT_EQ(generator->raceItems.bot->position, road + engine::Vec3(0, 1, 50));
  // The gap took 100 of the running section, then the next section starts 200 past the road's
  // new start (plus the usual 20).
  EXPECT_EQ(sequencer()->position, engine::Vec3(0, road.y, std::max(sectionBefore + 100, 645.0f) + 200 + 20));
  EXPECT_EQ(generator->nextChangePos, 1200);
  EXPECT_EQ(generator->curRaceColliderTrans, generator->raceColliderTrans2);
  EXPECT_EQ(generator->curRaceColliderTrans->position(), engine::Vec3(0, road.y, 1200));
}

INSTANTIATE_TEST_SUITE_P(Kinds, GapLayout, ::testing::Values(true, false),
                         [](const auto& row) { return std::string(row.param ? "Fall" : "Jump"); });

TEST_F(GeneratorTest, TheRaceCollidersTouchNothing) {
  generator->OnMenu();
  EXPECT_FALSE(generator->raceCollider1->enabled());
  EXPECT_FALSE(generator->raceCollider2->enabled());
  // A box under the whole segment and 5 past either end, just below the road.
  EXPECT_EQ(generator->raceCollider1->size(), engine::Vec3(10, 0.1f, 610));
  EXPECT_EQ(generator->raceCollider1->center(), engine::Vec3(0, -0.05f, -300));
}

TEST_F(GeneratorTest, ACameraJumpFillsTheWholeWindowInOneFrame) {
  generator->OnMenu();
  MoveCamera(1000);
  generator->UpdateComponents();
  // Slabs from -15 every 5 until the cursor is a look-ahead in front of the camera.
  EXPECT_EQ(plane()->position.z, 1000 + kRaceDistance);
  EXPECT_EQ(LiveCount(hub->elements.plane.current), (1000 + kRaceDistance + 15) / 5);
}

TEST_F(GeneratorTest, AStepThatCannotLayEndsTheFrame) {
  // A section kind whose only pool has no figure for the positions it draws.
  auto* stuck = Part<Scenario1>("Scenario1");
  stuck->scenarious = sequencer();
  stuck->elements = {};
  levelData->allScenarios = {stuck};
  levelData->lv = 0;
  levelData->ResetGameLv();
  levelData->scenarioBlank = nullptr;
  levelData->scenarious = {stuck};
  generator->OnMenu();
  ASSERT_EQ(sequencer()->current, stuck);
  const float before = stuck->position.z;
  MoveCamera(200);
  generator->UpdateComponents();  // returns: nothing to lay, nothing moved
  EXPECT_EQ(stuck->position.z, before);

  const std::vector<std::string> errors = generator->Validate();
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("Scenario1"), std::string::npos) << errors.front();
}

TEST_F(GeneratorTest, EditorStepsThatCannotMoveOnAreRejected) {
  EXPECT_TRUE(generator->Validate().empty());
  generator->raceItems.bot->startBallsPadding = 0;
  generator->raceDistance = -1;
  const std::vector<std::string> errors = generator->Validate();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("raceDistance"), std::string::npos);
  EXPECT_NE(errors[1].find("startBallsPadding"), std::string::npos);

  // And even unchecked, such a step runs once per frame instead of forever.
  hub->elements.bot = Pool("Bots", Content::BotTemplate(hub));
  Player();
  generator->raceItems.bot->position = {0, 0, 20};
  EXPECT_EQ(Generator::Run(generator->raceItems.bot), 1);
}

TEST_F(GeneratorTest, AnEmptyLevelFallsBackToTheBlankSection) {
  levelData->allScenarios.clear();
  levelData->ResetGameLv();
  levelData->scenarious.clear();
  sequencer()->Reset();
  EXPECT_EQ(sequencer()->current, blank);
  // The track goes on: blank steps of 20 up to the look-ahead.
  generator->OnMenu();
  MoveCamera(500);
  generator->UpdateComponents();
  EXPECT_GE(sequencer()->position.z, 500 + kRaceDistance - 20);
}

}  // namespace
}  // namespace Quib::Application::test
