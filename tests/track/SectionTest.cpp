// Sliding and group sections: where they put their figures, which figures sway and how, the
// markers at their ends, and the group section's room rule before a gap.
#include <cmath>
#include <functional>
#include <memory>

#include "content/SceneBuild.hpp"
#include "content/track/TrackScene.hpp"
#include "core/Event.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "track/pieces/MoveDoorClose.hpp"
#include "track/pieces/MoveDownVerticalBlock.hpp"
#include "track/pieces/Shape.hpp"
#include "engine/core/Transform.hpp"
#include "framework/Node_Rotation.hpp"
#include "tests/track/TrackScene.hpp"
#include "track/generators/Scenario1.hpp"
#include "track/generators/Scenario4A.hpp"
#include "track/generators/Scenario5A.hpp"
#include "track/generators/ScenarioAllBlock.hpp"
#include "track/generators/ScenarioGroup.hpp"
#include "track/generators/ScenarioLuzhanAll.hpp"
#include "track/generators/ScenarioMove.hpp"
#include "track/pieces/Figure.hpp"

namespace Quib::Application::test {
namespace {

constexpr float kEps = 1e-3f;

// The base scene looks 250 ahead; the constructor raises that to 1e7, so sections started at z
// 1000 or 5000 lie well within it. It also puts a marker pool into the hub's elements and builds
// the pool of swaying figures. Start then places a section on the sequencer, and a test calls
// Create by hand to lay one piece at a time.
class Sections : public TrackScene {
 public:
  Sections() {
    generator->raceDistance = 1e7f;
    // The template sets each Event's controller itself, because an object built here has no track
    // template behind it to link it to the hub. The pool must sit in the hub before a section
    // starts: the start marker is expected as soon as Start returns.
    events = Pool("Events", {"Marker", [this](engine::Transform* parent) {
                               auto* go = engine::GameObject::Create("Marker", parent);
                               go->AddComponent<Event>()->controller = hub;
                               return go;
                             }});
    hub->elements.events = events;
    swaying = TrackPool("SlidingPillar");
  }

  template <class S>
  S* Start(float z, int length, std::vector<Quib::Pool*> pools) {
    // The pools go in before StartSection, since that ends by calling Reset on the section. For a
    // type that is not a LaneScenario the list is dropped without a word, so the group tests pass
    // an empty one and set elements afterwards.
    S* s = Part<S>("Section");
    if constexpr (std::is_base_of_v<LaneScenario, S>) s->elements = std::move(pools);
    return StartSection(s, {0, 0, z}, length);
  }
  /// Live markers of the events pool by type.
  int Markers(EventType type, float* z = nullptr) const {
    // Counts matches among the first `count` slots of the pool. z is written on a match alone:
    // with no match the caller's value stays, and with several the last one wins.
    int n = 0;
    for (int i = 0; i < events->parameters.count; ++i)
      if (auto* e = dynamic_cast<Event*>(events->elements[i]); e && e->type == type) {
        ++n;
        if (z) *z = e->transform().position().z;
      }
    return n;
  }

  Quib::Pool* events = nullptr;
  Quib::Pool* swaying = nullptr;
};

// ---- lateral positions and turns -----------------------------------------------------------

struct KindCase {
  const char* name;
  std::function<LaneScenario*(Sections&, float)> start;
  // Allowed x values as pairs of low and high, both ends included. A single lane is a pair of
  // equal numbers, such as {-4, -4}.
  std::vector<std::pair<double, double>> ranges;
  double edgeShare;  // share of draws at x = -4 or +4 (both ends of a range count)
  bool turns;
  // True when the sway runs under the tween id "animation" and flips animationDirection; false
  // when it runs under "tween.animation" and leaves the flag alone.
  bool named;  // the sway the bots see
};

// The length of 1 << 30 is over a billion, while 600 draws of 110 advance 66,000, so the section
// cannot end in the middle of a test.
template <class S>
std::function<LaneScenario*(Sections&, float)> Starter() {
  return [](Sections& t, float z) { return t.template Start<S>(z, 1 << 30, {t.swaying}); };
}

// The shares are odds of a draw at x = -4 or +4, not of one side. ScenarioMove draws from the
// whole span between the edges, and its share of 0 switches the share check off.
std::vector<KindCase> Kinds() {
  return {
      {"Scenario4A", Starter<Scenario4A>(), {{-2, 2}, {-4, -4}, {4, 4}}, 0.4, false, true},
      {"Scenario5A", Starter<Scenario5A>(), {{-2, 2}, {-4, -4}, {4, 4}}, 0.4, true, false},
      {"ScenarioAllBlock", Starter<ScenarioAllBlock>(), {{-2, 2}, {-4, -4}, {4, 4}}, 0.8, true, true},
      {"ScenarioMove", Starter<ScenarioMove>(), {{-4, 4}}, 0.0, false, true},
      {"ScenarioLuzhanAll", Starter<ScenarioLuzhanAll>(), {{-2, 2}, {-4, -4}}, 0.45, false, false},
  };
}

class SlidingKinds : public Sections, public ::testing::WithParamInterface<KindCase> {};

TEST_P(SlidingKinds, DrawTheirLanesAndTurnOnlyWhenTheyTurn) {
  const KindCase& c = GetParam();
  // A fixed seed gives the same 600 draws on each run, so the share check below cannot pass one
  // time and fail the next.
  engine.random().Seed(11);
  // The figures must not sway for this: a plain pool.
  Quib::Pool* plain = TrackPool("Pillar");
  LaneScenario* s = c.start(*this, 1000);
  // The starter handed over the swaying pool; it is swapped before the first Create, so no swaying
  // figure is laid.
  s->elements = {plain};
  constexpr int kDraws = 600;
  int edges = 0;
  for (int i = 0; i < kDraws; ++i) {
    const float before = s->position.z;
    s->Create();
    EXPECT_FLOAT_EQ(s->position.z - before, 110) << "2 x 5 + 100";
  }
  // Nothing is destroyed during the draws, so the pool still holds what was laid and its positions
  // can be read in one pass. Dividing by kDraws below counts on one figure per Create.
  for (int i = 0; i < plain->parameters.count; ++i) {
    auto* f = dynamic_cast<Figure*>(plain->elements[i]);
    const float x = f->transform().position().x;
    bool inside = false;
    for (const auto& [low, high] : c.ranges) inside |= low - kEps <= x && x <= high + kEps;
    EXPECT_TRUE(inside) << c.name << ": x = " << x;
    if (std::abs(std::abs(x) - 4) < kEps) ++edges;
    const bool turned = std::abs(Quib::GetRotationY(f) - 180) < 0.5f;
    // x = 0 counts as the right half, so a turning kind must turn a figure there too. For a kind
    // that does not turn, the right side is false at any x.
    EXPECT_EQ(turned, c.turns && x >= 0) << c.name << ": x = " << x;
    EXPECT_FALSE(f->GetTween("animation").has_value()) << "variant 0 does not sway";
  }
  if (c.edgeShare > 0) {
    // For 600 independent draws at a share of 0.4 the standard deviation is about 0.02, so 0.07
    // leaves room for chance but still tells 0.4 from 0.8.
    EXPECT_NEAR(static_cast<double>(edges) / kDraws, c.edgeShare, 0.07) << c.name;
  }
}

TEST_P(SlidingKinds, SwayAFigureOfVariantOneBetweenTheEdgeLanes) {
  const KindCase& c = GetParam();
  LaneScenario* s = c.start(*this, 1000);
  s->Create();
  ASSERT_EQ(swaying->parameters.count, 1);
  auto* f = dynamic_cast<Figure*>(swaying->elements[0]);
  EXPECT_EQ(f->GetTween("animation").has_value(), c.named) << c.name;
  EXPECT_EQ(f->GetTween("tween.animation").has_value(), !c.named) << c.name;
  // The flag is read before any frame has run, then once in the middle of each crossing, away from
  // the turns where it flips.
  const bool before = f->animationDirection;
  Seconds(0.5);
  const bool firstCrossing = f->animationDirection;
  // 0.52 s rounds to 31 frames. With the 30 before, the position is read after 61 frames, one past
  // the full second, so rounding cannot leave the figure short of the edge.
  Seconds(0.52);
  const float first = f->transform().position().x;
  EXPECT_NEAR(std::abs(first), 4, 0.01f) << "one second to an edge lane";
  Seconds(0.5);
  const bool secondCrossing = f->animationDirection;
  Seconds(0.5);
  EXPECT_NEAR(f->transform().position().x, -first, 0.01f) << "one more across the road";
  if (c.named) {
    // The direction flips as each crossing starts: towards the right while it runs right.
    EXPECT_EQ(firstCrossing, !(first > 0));
    EXPECT_EQ(secondCrossing, first > 0);
    EXPECT_NE(firstCrossing, before);
  } else {
    EXPECT_EQ(firstCrossing, before);
    EXPECT_EQ(secondCrossing, before);
  }
}

// Names each instance after its kind instead of a number, so a failure shows the kind at once.
// GoogleTest allows no spaces or punctuation in these names.
INSTANTIATE_TEST_SUITE_P(Kinds, SlidingKinds, ::testing::ValuesIn(Kinds()),
                         [](const ::testing::TestParamInfo<KindCase>& p) { return std::string(p.param.name); });

TEST_F(Sections, AFigureOfVariantOneLaidByALaneKindStandsStill) {
  auto* s = Start<Scenario1>(1000, 1 << 30, {swaying});
  s->Create();
  auto* f = dynamic_cast<Figure*>(swaying->elements[0]);
  // Index 1 shows that the figure is of the swaying variant, so the missing tweens come from the
  // section kind and not from the pool.
  EXPECT_EQ(f->index, 1);
  EXPECT_TRUE(f->GetTweens().empty());
  const float x = f->transform().position().x;
  Seconds(1);
  EXPECT_FLOAT_EQ(f->transform().position().x, x);
}

// ---- markers -------------------------------------------------------------------------------

TEST_F(Sections, MarkedSectionsHaveOneStartAndOneEndMarker) {
  struct Case {
    const char* name;
    // Returns the base Scenario, so that the lane kinds and the group section fit in one table.
    std::function<Scenario*(Sections&)> start;
    EventType begin, end;
  };
  Quib::Pool* cylinders = TrackPool("GroupCylinder");
  const std::vector<Case> cases = {
      {"Scenario5A", [](Sections& t) { return t.Start<Scenario5A>(1000, 300, {t.swaying}); },
       EventType::SCENARIO_5_START, EventType::SCENARIO_5_FINISH},
      {"ScenarioLuzhanAll", [](Sections& t) { return t.Start<ScenarioLuzhanAll>(1000, 300, {t.swaying}); },
       EventType::SCENARIO_5_START, EventType::SCENARIO_5_FINISH},
      {"ScenarioGroup",
       [cylinders](Sections& t) {
         auto* g = t.Start<ScenarioGroup>(1000, 300, {});
         g->elements = {cylinders};
         return g;
       },
       EventType::SCENARIO_6_START, EventType::SCENARIO_6_FINISH},
  };
  for (const Case& c : cases) {
    // Empties the pool so that the markers of the case before do not add to this one's counts.
    events->Clear();
    Scenario* s = c.start(*this);
    float z = 0;
    EXPECT_EQ(Markers(c.begin, &z), 1) << c.name;
    EXPECT_FLOAT_EQ(z, 1000) << c.name << ": at the section's start";
    EXPECT_EQ(Markers(c.end), 0) << c.name;
    s->Create();
    EXPECT_EQ(Markers(c.end), 0) << c.name << ": still running";
    // A section is complete when the sequencer's current is no longer this one. The limit of 10
    // turns a section that never ends into a failed assertion instead of an endless loop.
    for (int i = 0; i < 10 && sequencer()->current == s; ++i) s->Create();
    ASSERT_NE(sequencer()->current, s) << c.name << " never completed";
    EXPECT_EQ(Markers(c.begin), 1) << c.name;
    EXPECT_EQ(Markers(c.end, &z), 1) << c.name;
    EXPECT_FLOAT_EQ(z, s->position.z) << c.name << ": where its cursor ended";
  }
  // A section given up at a segment change gets no end marker.
  events->Clear();
  Scenario* s = Start<ScenarioLuzhanAll>(5000, 300, {swaying});
  s->Create();
  // The sequencer is reset while the section is still running, so it is dropped without
  // completing.
  sequencer()->Reset();
  EXPECT_EQ(Markers(EventType::SCENARIO_5_START), 1);
  EXPECT_EQ(Markers(EventType::SCENARIO_5_FINISH), 0);
}

// ---- group section ---------------------------------------------------------------------------

TEST_F(Sections, AGroupStandsAfterItsFreeStretchAndLeavesTheWideGap) {
  Quib::Pool* cylinders = TrackPool("GroupCylinder");
  auto* g = Start<ScenarioGroup>(1000, 1 << 30, {});
  g->elements = {cylinders};
  g->Create();
  auto* f = dynamic_cast<Figure*>(cylinders->elements[0]);
  // The section starts at 1000 and the group stands at 1020: a free stretch of 20 comes first. The
  // same 20 returns in the cursor sum below, followed by the wide gap of 140.
  EXPECT_EQ(f->transform().position(), engine::Vec3(-4, 0, 1020));
  EXPECT_FLOAT_EQ(Quib::GetRotationY(f), 0);
  EXPECT_FLOAT_EQ(g->position.z, 1000 + f->length + f->space + 20 + 140);
}

TEST_F(Sections, AGroupThatDoesNotFitBeforeAGapGivesWayToThePlaceholder) {
  Quib::Pool* cylinders = TrackPool("GroupCylinder");  // 80 long, has places
  Quib::Pool* walls = TrackPool("GroupCloseWall");
  Quib::Pool* free = Pool("Free", {"Free", [this](engine::Transform* parent) {
                                     auto* go = engine::GameObject::Create("Free", parent);
                                     auto* f = go->AddComponent<Figure>();
                                     f->controller = hub;
                                     f->length = 500;  // no places: never refused
                                     return go;
                                   }});
  struct Case {
    const char* name;
    // Distance from the sequencer's position to the next change of road.
    float room;
    std::vector<Quib::Pool*> pools;
    Quib::Pool* placeholder;
    Quib::Pool* expected;
  };
  // The 80 long cylinder needs more than 80 + 60 = 140: room 141 takes it and exactly 140 refuses
  // it. A refused formation gives way to the placeholder or, without one, to the first pool even
  // though it does not fit. In the last case the 500 long piece still goes in at room 10, ahead of
  // the placeholder.
  const std::vector<Case> cases = {
      {"room enough", 80 + 60 + 1, {cylinders}, walls, cylinders},
      {"just too little", 80 + 60, {cylinders}, walls, walls},
      {"no placeholder: the first pool", 10, {cylinders, walls}, nullptr, cylinders},
      {"a formation without places always fits", 10, {cylinders, free}, walls, free},
  };
  for (const Case& c : cases) {
    auto* g = Start<ScenarioGroup>(1000, 1 << 30, {});
    g->elements = c.pools;
    g->placeholderElement = c.placeholder;
    generator->breakRoad = true;
    // Must follow Start, which moves the sequencer back to 1000. Room 141 then puts the change at
    // 1141.
    generator->nextChangePos = sequencer()->position.z + c.room;
    Figure* f = g->PickFigure(g->elements, -4);
    ASSERT_NE(f, nullptr) << c.name;
    EXPECT_EQ(f->pool.get(), c.expected) << c.name;
    f->Destroy(true);
  }
  // Without a gap ahead the room does not matter.
  generator->breakRoad = false;
  // A room of 1 would refuse the cylinder if a gap lay ahead; with breakRoad off it is still
  // picked.
  generator->nextChangePos = sequencer()->position.z + 1;
  auto* g = Start<ScenarioGroup>(1000, 1 << 30, {});
  g->elements = {cylinders};
  g->placeholderElement = walls;
  EXPECT_EQ(g->PickFigure(g->elements, -4)->pool.get(), cylinders);
}

// ---- the game's own sections, once their pieces have moved -------------------------------

class SettledSections : public TrackScene {
 protected:
  // BuildTrack works on the hub it is given, so the hub is set first. The base fixture's generator
  // pointer is then replaced by the one the hub holds after the build, or the tests would drive
  // the hand-made one.
  SettledSections() {
    build.hub = hub;
    Content::BuildTrack(build);
    generator = hub->generator;
  }
  Content::SceneBuild build;
};

TEST_F(SettledSections, EveryPieceOfTheSlidingAndGroupKindsEndsOnTheRoad) {
  ASSERT_TRUE(build.errors.empty()) << build.errors.front();
  // Guards the loop below, which indexes columns 11 to 15.
  ASSERT_EQ(levelData->allScenarios.size(), 16u);
  Scenarious* sequencer = generator->raceItems.scenarious;
  // Every piece within reach of the ball from the start: all of them move at once.
  Player({0, 0.5f, 1e7f});
  for (size_t column = 11; column < 16; ++column) {
    Scenario* kind = levelData->allScenarios[column];
    const std::string& name = kind->gameObject().name();
    // Each column gets its own stretch of road, 100,000 apart: column 11 starts at 1,100,000 and
    // column 12 at 1,200,000.
    const float z0 = 1e5f * static_cast<float>(column);
    kind->distanceMin = kind->distanceMax = 1000000;
    // Position and current are set before Reset, in the same order as StartSection, so that the
    // kind starts from z0.
    sequencer->position = {0, 0, z0};
    sequencer->current = kind;
    kind->Reset();
    // Laid far ahead of the camera; the frames then run with the game's own look-ahead.
    generator->raceDistance = 1e7f;
    for (int i = 0; i < 30; ++i) {
      const float before = kind->position.z;
      kind->Create();
      ASSERT_GT(kind->position.z, before) << name << " laid nothing";
    }
    generator->raceDistance = 250;
    sequencer->current = nullptr;
    Step(90);
    // Counts solid boxes, so a kind that laid nothing to check fails instead of passing on an
    // empty loop.
    int bodies = 0;
    for (auto& [pool, slot] : hub->elements.Fields()) {
      if (!*slot) continue;
      for (int i = 0; i < (*slot)->parameters.count; ++i) {
        auto* f = dynamic_cast<Figure*>((*slot)->elements[i]);
        // Keeps to this column's stretch. The window of 50,000 is half the distance between
        // columns, so pieces of the next one stay out.
        if (!f || f->transform().position().z < z0 - 1 || f->transform().position().z > z0 + 50000) continue;
        // The sliding doors leave the road by design; a pillar of a row may stand half over
        // the edge.
        if (dynamic_cast<MoveDoorClose*>(f)) continue;
        const float overhang = dynamic_cast<MoveDownVerticalBlock*>(f) ? 0.5f : 0.0f;
        std::vector<engine::BoxCollider*> boxes;
        f->gameObject().GetComponentsInChildren(boxes, false);
        for (engine::BoxCollider* box : boxes) {
          const engine::GameObject& go = box->gameObject();
          if (box->isTrigger() || (go.tag() != "SHAPE" && go.tag() != "BLOCK")) continue;
          ++bodies;
          // The up-and-down block sinks into the road by design.
          if (go.GetComponent<ShapeChi>()) continue;
          const engine::Transform& t = go.transform();
          const glm::mat3 r = glm::mat3_cast(t.rotation());
          const engine::Vec3 s = t.lossyScale() / 2.0f;
          engine::Vec3 half(0);
          // Half size of the upright box around a turned cube. Column a of the matrix is the world
          // direction of local axis a, so the absolute columns scaled by the half sizes add up to
          // the reach on each world axis. Scale (2, 1, 4) turned 90 degrees about y gives (1, 0.5,
          // 2) before and (2, 0.5, 1) after.
          for (int a = 0; a < 3; ++a) half += glm::abs(r[a]) * std::abs(s[a]);
          const engine::Vec3 p = t.position();
          // The road runs from x = -5 to 5 with its surface at y = 0; the extra 0.001 absorbs
          // rounding.
          EXPECT_GE(p.x - half.x, -5.001f - overhang) << name << ": " << f->gameObject().name() << " leaves the road";
          EXPECT_LE(p.x + half.x, 5.001f + overhang) << name << ": " << f->gameObject().name() << " leaves the road";
          EXPECT_GE(p.y - half.y, -0.001f) << name << ": " << f->gameObject().name() << " stays in the road";
        }
        f->Destroy(true);
      }
    }
    EXPECT_GT(bodies, 0) << name;
  }
}

}  // namespace
}  // namespace Quib::Application::test
