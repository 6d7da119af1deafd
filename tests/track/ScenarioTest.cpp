// Sections: where each lane kind puts its figures, how a section advances and ends, and the
// rules that stop a section from laying.
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "core/Event.hpp"
#include "engine/core/Transform.hpp"
#include "framework/Node_Rotation.hpp"
#include "tests/track/TrackScene.hpp"
#include "track/generators/Scenario1.hpp"
#include "track/generators/Scenario2.hpp"
#include "track/generators/Scenario2A.hpp"
#include "track/generators/Scenario3.hpp"
#include "track/generators/Scenario3A.hpp"
#include "track/generators/Scenario5.hpp"
#include "track/generators/ScenarioArch.hpp"
#include "track/generators/ScenarioBlank.hpp"
#include "track/generators/ScenarioCoin.hpp"
#include "track/generators/ScenarioLuzhan2.hpp"
#include "track/generators/ScenarioLuzhan3.hpp"
#include "track/generators/ScenarioQiang1.hpp"
#include "track/generators/ScenarioZhuzi.hpp"
#include "track/pieces/Figure.hpp"

namespace Quib::Application::test {
namespace {

/// A figure template for tests: its own ranges and room, no children.
engine::Template FigureTemplate(Controller* hub, std::vector<Figure::Position> positions, int space = 5) {
  // The lambda captures by value because the pool may call it after the arguments are gone. Each
  // range in positions is a stretch of x the figure may take; an empty list fits any x.
  return {"TestFigure", [=](engine::Transform* parent) {
            auto* go = engine::GameObject::Create("TestFigure", parent);
            auto* f = go->AddComponent<Figure>();
            f->controller = hub;
            f->positions = positions;
            // Half the figure's room along the road: its centre is laid this far past the
            // section's cursor.
            f->space = space;
            return go;
          }};
}

class ScenarioTest : public TrackScene {
 protected:
  ScenarioTest() {
    // Far above any z used here, so that this distance does not stop sections that start at 400
    // and run on for thousands.
    generator->raceDistance = 1e7f;
    blank = Part<ScenarioBlank>("ScenarioBlank");
    blank->scenarious = sequencer();
    // The same blank section is known to the level data and to the tests, so that a test can
    // recognise it as the sequencer's current one.
    levelData->scenarioBlank = blank;
    anywhere = Pool("Anywhere", FigureTemplate(hub, {}));
  }

  /// `s` runs the current section, starting at z.
  template <class S>
  S* Start(S* s, float z, int length) {
    return StartSection(s, {0, 0, z}, length);
  }

  /// The figures `pool` has handed out, oldest first.
  static std::vector<Figure*> Laid(Quib::Pool* pool) {
    std::vector<Figure*> out;
    // The figures in use occupy the first count places of elements. The pool must hold Figures,
    // since the sort below uses the cast's result unchecked.
    for (int i = 0; i < pool->parameters.count; ++i) out.push_back(dynamic_cast<Figure*>(pool->elements[i]));
    // Their order in the pool need not be the order of laying. Sections lay forward, so sorting by
    // z gives that order and back() is the newest.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->transform().position().z < b->transform().position().z; });
    return out;
  }

  ScenarioBlank* blank = nullptr;
  Quib::Pool* anywhere = nullptr;
};

// ---- where each kind draws ------------------------------------------------------------------

struct LaneCase {
  const char* name;
  // Hides the concrete kind, so that one table can list classes that share just the LaneScenario
  // base.
  std::function<LaneScenario*(engine::GameObject*)> make;
  /// Lateral positions the kind may draw: single values, or ranges as low < high.
  std::vector<std::pair<double, double>> allowed;
  // Whether a figure at x 0 or above is turned by 180 degrees to face the other way.
  bool turns;
  bool uniform;
  /// For kinds that draw from a few values: the share of each, roughly.
  std::map<double, double> shares;
};

template <class K>
std::function<LaneScenario*(engine::GameObject*)> Make() {
  return [](engine::GameObject* go) -> LaneScenario* { return go->AddComponent<K>(); };
}

class LaneKinds : public ScenarioTest, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(LaneKinds, DrawOnlyTheirOwnLanes) {
  const LaneCase& c = GetParam();
  LaneScenario* kind = c.make(engine::GameObject::Create(c.name));
  EXPECT_EQ(kind->Turns(), c.turns);
  EXPECT_EQ(kind->Uniform(), c.uniform);
  // With 4000 draws a share near one half strays by about 0.008 as a standard deviation, so the
  // tolerance of 0.03 below rarely fails by chance.
  constexpr int kDraws = 4000;
  std::map<double, int> seen;
  for (int i = 0; i < kDraws; ++i) {
    const double x = kind->LateralPosition();
    bool ok = false;
    // A pair with equal ends, such as {-4, -4}, accepts that single value; a draw needs to lie in
    // one of the pairs.
    for (const auto& [low, high] : c.allowed) ok = ok || (low <= x && x <= high);
    ASSERT_TRUE(ok) << c.name << " drew " << x;
    ++seen[x];
  }
  // Shares are listed for single values alone, as an exact double from a continuous range would
  // hardly repeat. A value that was not drawn reads as 0 and fails.
  for (const auto& [value, share] : c.shares)
    EXPECT_NEAR(seen[value] / double(kDraws), share, 0.03) << c.name << " at " << value;
}

// Shares are fractions of 101, the number of whole values from 0 to 100: ScenarioZhuzi's 31, 30
// and 40 add up to it. For Scenario2 at 4, 60/101 x 50/101 is about 0.294 and 20/101/3 about
// 0.066, together 0.36, or some 1440 of 4000 draws.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LaneKinds,
    ::testing::Values(
        LaneCase{"Scenario1", Make<Scenario1>(), {{-4, 4}}, false, true, {}},
        // Never strictly between -2 and 2.
        LaneCase{"Scenario2",
                 Make<Scenario2>(),
                 {{-4, -4}, {-3, -3}, {-2, -2}, {2, 2}, {3, 3}, {4, 4}},
                 true,
                 false,
                 {{4, 60 / 101.0 * 50 / 101 + 20 / 101.0 / 3}, {-3, 21 / 101.0 / 3}}},
        LaneCase{"Scenario2A", Make<Scenario2A>(), {{-2, 2}, {-4, -4}, {4, 4}}, false, false,
                 {{4, 50 / 101.0 * 50 / 101}, {-4, 50 / 101.0 * 51 / 101}}},
        LaneCase{"Scenario3", Make<Scenario3>(), {{-4, -4}}, false, true, {{-4, 1}}},
        LaneCase{"Scenario3A", Make<Scenario3A>(), {{-2, 2}, {-4, -4}, {4, 4}}, true, false,
                 {{4, 80 / 101.0 * 50 / 101}, {-4, 80 / 101.0 * 51 / 101}}},
        LaneCase{"Scenario5", Make<Scenario5>(), {{-2, 2}, {-4, -4}, {4, 4}}, false, false, {}},
        LaneCase{"ScenarioQiang1", Make<ScenarioQiang1>(), {{-4, -4}, {4, 4}}, false, false, {{4, 50 / 101.0}}},
        LaneCase{"ScenarioArch", Make<ScenarioArch>(), {{-4, -4}, {4, 4}}, true, true, {{4, 50 / 101.0}}},
        LaneCase{"ScenarioZhuzi", Make<ScenarioZhuzi>(), {{-4, -4}, {-2, -2}, {0, 0}}, false, true,
                 {{-4, 31 / 101.0}, {-2, 30 / 101.0}, {0, 40 / 101.0}}},
        LaneCase{"ScenarioLuzhan2", Make<ScenarioLuzhan2>(), {{-4, -4}, {-2, -2}, {0, 0}}, false, false,
                 {{-4, 26 / 101.0}, {-2, 25 / 101.0}, {0, 50 / 101.0}}},
        LaneCase{"ScenarioLuzhan3", Make<ScenarioLuzhan3>(), {{-4, -4}, {-2, -2}, {0, 0}}, false, false,
                 {{-4, 61 / 101.0}, {-2, 20 / 101.0}, {0, 20 / 101.0}}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_P(LaneKinds, LayAFigureWhereTheyDrewAndMoveOn) {
  const LaneCase& c = GetParam();
  LaneScenario* kind = c.make(engine::GameObject::Create(c.name));
  kind->controller = hub;
  kind->elements = {anywhere};
  // Forty figures use 40 x 110 = 4400 of the length, so the section cannot end during the loop.
  Start(kind, 400, 100000);
  for (int step = 0; step < 40; ++step) {
    const float z = kind->position.z;
    kind->Create();
    // The step is twice the figure's space plus the small gap, 110 in all: from 400 the cursor
    // goes to 510 and the figure stands at 405.
    ASSERT_EQ(kind->position.z, z + 2 * 5 + LevelData::FigureSmallSpace);
    Figure* f = Laid(anywhere).back();
    const engine::Vec3 p = f->transform().position();
    EXPECT_EQ(p.z, z + 5);
    // The condition covers both parts, so a kind that turns gives 180 from x 0 upwards, and
    // everything else gives 0.
    const float turn = Quib::GetRotation(f).y;
    EXPECT_NEAR(turn, c.turns && p.x >= 0 ? 180 : 0, 1e-3) << c.name << " at x " << p.x;
  }
  EXPECT_EQ(sequencer()->position.z, kind->position.z) << "the sequencer follows the section";
}

// ---- sections -------------------------------------------------------------------------------

TEST_F(ScenarioTest, ASectionEndsWithTheFigureThatUsesUpItsLength) {
  auto* s = Part<Scenario1>("Scenario1");
  s->elements = {anywhere};
  // With blank as the one section on the list, what follows the tested section is certain.
  levelData->scenarious = {blank};
  Start(s, 400, 250);
  s->Create();
  s->Create();
  EXPECT_EQ(sequencer()->current, s) << "30 of 250 left after two figures of 110";
  s->Create();
  // The third figure took the section to -80: the sequencer moved on, 20 further.
  EXPECT_EQ(Laid(anywhere).size(), 3u);
  EXPECT_EQ(sequencer()->current, blank);
  EXPECT_EQ(sequencer()->position.z, 400 + 3 * 110 + 20);
  EXPECT_EQ(blank->position.z, sequencer()->position.z);
}

TEST_F(ScenarioTest, ByPositionATemplateCountsOncePerMatchingRange) {
  Quib::Pool* twice = Pool("Twice", FigureTemplate(hub, {{-1, 1}, {0, 2}}));
  Quib::Pool* once = Pool("Once", FigureTemplate(hub, {}));
  Quib::Pool* never = Pool("Never", FigureTemplate(hub, {{3, 4}}));
  auto* s = Part<Scenario2A>("Scenario2A");
  int fromTwice = 0;
  for (int i = 0; i < 3000; ++i) {
    Figure* f = s->PickFigure({twice, once, never}, 0.5);
    // At x 0.5 both ranges of the first template match and the open template counts once, so the
    // first should come up in two of three picks. The third has no matching range and must not be
    // drawn.
    fromTwice += f->pool.get() == twice;
    f->Destroy(true);
  }
  EXPECT_NEAR(fromTwice / 3000.0, 2.0 / 3, 0.03);
  EXPECT_EQ(s->PickFigure({never}, 0.5), nullptr);
  EXPECT_EQ(LiveCount(never), 0);
}

TEST_F(ScenarioTest, NoFigureForTheDrawnPositionLaysNothing) {
  auto* s = Part<Scenario2>("Scenario2");
  // Scenario2 draws nothing strictly between -2 and 2, so a figure limited to -1 to 1 cannot fit.
  // Cursor and remaining length must then stay as they were, or the section would use up road
  // without laying anything.
  s->elements = {Pool("Middle", FigureTemplate(hub, {{-1, 1}}))};
  Start(s, 400, 1000);
  s->Create();
  EXPECT_EQ(s->position.z, 400);
  EXPECT_EQ(s->remaining, 1000);
}

TEST_F(ScenarioTest, AFigureReusedByAKindWithoutTurnFacesForwardAgain) {
  auto* turning = Part<ScenarioArch>("ScenarioArch");
  turning->elements = {anywhere};
  Start(turning, 400, 100000);
  Figure* f = nullptr;
  // About half of the arch's draws fall on the right, so fifty tries make a turned figure all but
  // certain.
  for (int i = 0; i < 50 && !f; ++i) {
    turning->Create();
    if (Laid(anywhere).back()->transform().position().x > 0) f = Laid(anywhere).back();
  }
  ASSERT_NE(f, nullptr);
  ASSERT_NEAR(Quib::GetRotation(f).y, 180, 1e-3);
  // All figures go back to the pool that the second section shares, so a rotation left over from
  // the arch would show there.
  for (Figure* each : Laid(anywhere)) each->Destroy(true);

  auto* straight = Part<ScenarioQiang1>("ScenarioQiang1");
  straight->elements = {anywhere};
  Start(straight, 1000, 100000);
  straight->Create();
  EXPECT_NEAR(Quib::GetRotation(Laid(anywhere).back()).y, 0, 1e-3);
}

TEST_F(ScenarioTest, AnArchSectionEndsWithAMarkerThatLevelsTheCamera) {
  hub->elements.events = Pool("Events", {"Event", [this](engine::Transform* parent) {
                                           auto* go = engine::GameObject::Create("Event", parent);
                                           go->AddComponent<Event>()->controller = hub;
                                           return go;
                                         }});
  auto* arch = Part<ScenarioArch>("ScenarioArch");
  arch->elements = {anywhere};
  levelData->scenarious = {blank};
  // 150 falls to 40 and then to -70, so the second figure ends the section.
  Start(arch, 400, 150);
  arch->Create();
  arch->Create();
  ASSERT_EQ(sequencer()->current, blank);
  ASSERT_EQ(LiveCount(hub->elements.events), 1);
  auto* marker = dynamic_cast<Event*>(hub->elements.events->Element());
  EXPECT_EQ(marker->type, EventType::SCENARIO_5_FINISH);
  // The marker lies at 620, where the section's last figure ends, without the extra 20 by which
  // the sequencer moves on.
  EXPECT_EQ(marker->transform().position(), engine::Vec3(0, 0, 400 + 2 * 110));
}

TEST_F(ScenarioTest, NoPieceIsStartedWithLittleRoomBeforeAGap) {
  auto* s = Start(Part<Scenario1>("Scenario1"), 400, 1000);
  generator->nextChangePos = 600;
  generator->breakRoad = true;
  // The room is measured from the sequencer's position, which is why the test moves that and
  // leaves the section at 400. It must be more than 100, and it counts only while breakRoad is
  // set.
  sequencer()->position.z = 499;
  EXPECT_TRUE(s->State()) << "101 left";
  sequencer()->position.z = 500;
  EXPECT_FALSE(s->State()) << "100 left";
  generator->breakRoad = false;
  EXPECT_TRUE(s->State());
}

TEST_F(ScenarioTest, NoSectionPieceInTheLastThreeHundred) {
  auto* s = Start(Part<Scenario1>("Scenario1"), 400, 1000);
  s->elements = {anywhere};
  SetFinish(700);
  // 301 is left before the finish here and exactly 300 below, so the limit itself already forbids
  // laying.
  sequencer()->position.z = 399;
  EXPECT_TRUE(sequencer()->State());
  sequencer()->position.z = 400;
  EXPECT_FALSE(sequencer()->State());
  // Create must refuse by itself, even when called without asking State first.
  sequencer()->Create();
  EXPECT_EQ(LiveCount(anywhere), 0);
}

TEST_F(ScenarioTest, AGapTakesItsRoomOutOfTheRunningSection) {
  hub->elements.figureFall = TrackPool("FallGap");
  auto* s = Start(Part<Scenario1>("Scenario1"), 400, 300);
  sequencer()->CreateFall({0, 0, 450});
  // The cursor moves from 400 to 500, and the same 100 comes off the remaining length, so the
  // section still ends where it would have without the gap.
  EXPECT_EQ(s->position.z, 500);
  EXPECT_EQ(s->remaining, 200);
  EXPECT_EQ(sequencer()->position.z, 500);
  EXPECT_EQ(hub->elements.figureFall->Element()->transform().position(), engine::Vec3(-4, 0, 440));
}

TEST_F(ScenarioTest, BlankStepsCoverTheDrawnLength) {
  struct Row {
    int length;
    int steps;
  };
  levelData->scenarious = {};
  // Each step covers 20 and a started step counts in full: 21 needs two, 60 three. Length 0 still
  // takes one, since the end is noticed after a step.
  for (Row row : {Row{0, 1}, Row{1, 1}, Row{20, 1}, Row{21, 2}, Row{60, 3}}) {
    auto* b = Start(Part<ScenarioBlank>("Blank"), 400, row.length);
    int steps = 0;
    // The limit of 100 keeps a section that fails to end from hanging the test.
    while (sequencer()->current == b && steps < 100) {
      b->Create();
      ++steps;
    }
    EXPECT_EQ(steps, row.steps) << "length " << row.length;
    // Clears the sequencer before the next row starts its own section.
    sequencer()->current = nullptr;
  }
}

TEST_F(ScenarioTest, ACoinSectionKeepsOneLane) {
  hub->elements.coin.elements = TrackPool("Coin");
  auto* coins = Start(Part<ScenarioCoin>("ScenarioCoin"), 400, 100);
  // Set after Start, so that nothing done on starting can replace the lane.
  levelData->coinPosX = 3;
  for (int i = 0; i < 5; ++i) coins->Create();
  Quib::Pool* pool = hub->elements.coin.elements;
  ASSERT_EQ(LiveCount(pool), 5);
  for (int i = 0; i < 5; ++i) {
    const engine::Vec3 p = pool->elements[i]->transform().position();
    EXPECT_EQ(p.x, 3);
    EXPECT_FLOAT_EQ(p.y, ScenarioCoin::kHeight);
  }
}

}  // namespace
}  // namespace Quib::Application::test
