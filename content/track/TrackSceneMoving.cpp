#include "content/track/TrackSceneMoving.hpp"

#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "content/SceneBuild.hpp"
#include "content/track/TrackTemplates.hpp"
#include "content/track/TrackTemplatesMoving.hpp"
#include "content/track/TrackTuning.hpp"
#include "core/Controller.hpp"
#include "core/LevelData.hpp"
#include "engine/core/GameObject.hpp"
#include "framework/Pool.hpp"
#include "track/generators/Scenario4A.hpp"
#include "track/generators/ScenarioAllBlock.hpp"
#include "track/generators/ScenarioGroup.hpp"
#include "track/generators/ScenarioLuzhanAll.hpp"
#include "track/generators/ScenarioMove.hpp"

namespace Quib::Application::Content {

namespace T = TrackTuning;

namespace {

// Which template each pool slot holds and how many clones it prepares (a look-ahead window
// rarely shows more than two of a kind; the long pillar rows and groups one).
struct PoolEntry {
  const char* pool;
  const char* piece;
  int prepare;
};
constexpr PoolEntry kPools[] = {
    {"blocks.blockJ2", "MoveUpLandscapeBlock2", 2},
    {"blocks.blockJ3", "MoveUpLandscapeBlock3", 2},
    {"blocks.blockK", "MoveDownVerticalBlock", 1},
    {"blocks.blockL", "MoveUpVerticalBlock", 1},
    {"blocks.blockM", "MoveSingleBlock", 2},
    {"blocks.blockN1", "FallLandscape", 2},
    {"blocks.blockN2", "RotateBlock", 2},
    {"blocks.blockO", "RotateBlockVertical", 2},
    {"blocks.doorP", "DoorShow", 2},
    {"blocks.hollowJumpQ", "HollowJumpQ", 2},
    {"blocks.blockR", "MoveInLandscape", 2},
    {"blocks.blockS", "MoveOutLandscape", 2},
    {"blocks.blockT", "MoveMidLandscape", 2},
    {"figure.firegure32", "MoveDoorClose", 1},
    {"figure.firegure33", "MoveUpLandscapeBlock1", 2},
    {"figure.firegure41", "ChiFigure", 2},
    // The swaying variants of the small figures.
    {"figure.m1Firegure10", "SlidingPillar", 3},
    {"figure.m1Firegure21", "SlidingCube", 3},
    {"figure.m1Firegure22", "SlidingBlock", 3},
    // The obstacle groups (the spike field with its pad is made below).
    {"figure.firegure50", "GroupCylinder", 1},
    {"figure.firegure51", "GroupDici", 1},
    {"figure.firegure60", "GroupHammers", 1},
    {"figure.firegure61", "GroupCates", 1},
    {"figure.firegure70", "GroupCi", 1},
    {"figure.firegure71", "GroupCloseWall", 2},
    {"figure.firegure90", "GroupCross", 1},
};

// Layout-frame pieces that stand at both edges are turned at the right one: only the kinds that
// turn may draw them at +4. The kinds without a turn take centred figures, and layout pieces
// only where they never draw +4.
const std::vector<const char*> kSwaying = {"figure.m1Firegure10", "figure.m1Firegure21", "figure.m1Firegure22"};

}  // namespace

void BuildMovingTrack(SceneBuild& b, Scenarious* sequencer, engine::Transform* parts) {
  Controller* hub = b.hub;
  LevelData& level = *hub->levelData;
  std::map<std::string, Quib::Pool**> slots;
  for (auto& [name, slot] : hub->elements.Fields()) slots[name] = slot;
  auto slot = [&](const std::string& name) -> Quib::Pool** {
    auto it = slots.find(name);
    if (it == slots.end()) {
      b.Error("track: the hub has no pool " + name);
      return nullptr;
    }
    return it->second;
  };
  for (const PoolEntry& entry : kPools)
    if (Quib::Pool** s = slot(entry.pool))
      *s = b.MakePool(std::string("Pool.") + entry.pool, TrackTemplate(entry.piece, hub), entry.prepare);
  // The spike field takes its pad from a pool of its own (no hub slot reads it).
  Quib::Pool* pads = b.MakePool("Pool.spikeJumpPad", TrackTemplate("SpikeJumpPad", hub), 1);
  if (Quib::Pool** s = slot("figure.firegure91")) *s = b.MakePool("Pool.figure.firegure91", GroupDiciJumpTemplate(hub, pads), 1);

  auto pools = [&](std::vector<const char*> names) {
    std::vector<Quib::Pool*> out;
    for (const char* name : names)
      if (Quib::Pool** s = slot(name); s && *s) out.push_back(*s);
    return out;
  };
  auto join = [](std::vector<const char*> a, const std::vector<const char*>& more) {
    a.insert(a.end(), more.begin(), more.end());
    return a;
  };
  auto lane = [&](LaneScenario* s, const char* name, int min, int max, std::vector<const char*> names) {
    s->gameObject().SetName(name);
    s->controller = hub;
    s->scenarious = sequencer;
    s->distanceMin = min;
    s->distanceMax = max;
    s->elements = pools(std::move(names));
    return s;
  };
  auto make = [&](auto* tag) {
    using S = std::remove_pointer_t<decltype(tag)>;
    return engine::GameObject::Create("Scenario", parts)->AddComponent<S>();
  };

  // 11: roadblocks, mostly at the left edge (the level table never asks for this column).
  Scenario* luzhanAll = lane(make(static_cast<ScenarioLuzhanAll*>(nullptr)), "ScenarioLuzhanAll", T::kLaneSectionMin,
                             T::kLaneSectionMax,
                             join({"figure.firegure31", "blocks.blockJ1", "figure.firegure20", "figure.firegure22",
                                   "blocks.blockK", "blocks.blockL", "blocks.blockR", "blocks.blockS", "blocks.doorP",
                                   "blocks.hollowJumpQ"},
                                  kSwaying));
  // 12 and 13 run from the first level on, where nothing sways yet: small figures in the middle
  // and the edge lanes with pillar rows that drop or rise at the left edge, and small figures
  // anywhere, any pool.
  Scenario* s4A = lane(make(static_cast<Scenario4A*>(nullptr)), "Scenario4A", T::kLaneSectionMin, T::kLaneSectionMax,
                       {"figure.firegure10", "figure.firegure20", "blocks.blockK", "blocks.blockL"});
  Scenario* move = lane(make(static_cast<ScenarioMove*>(nullptr)), "ScenarioMove", T::kLaneSectionMin,
                        T::kLaneSectionMax, {"figure.firegure10", "figure.firegure21", "figure.firegure20"});
  // 14: the moving road-wide pieces from either edge, and blocks rising out of the road in
  // the middle (the middle levels on).
  Scenario* allBlock =
      lane(make(static_cast<ScenarioAllBlock*>(nullptr)), "ScenarioAllBlock", T::kRoadSectionMin, T::kRoadSectionMax,
           join({"figure.firegure20", "blocks.blockJ2", "blocks.blockJ3", "blocks.blockK", "blocks.blockL",
                 "blocks.blockM", "blocks.blockN1", "blocks.blockN2", "blocks.blockO", "blocks.doorP",
                 "blocks.hollowJumpQ", "blocks.blockR", "blocks.blockS", "blocks.blockT", "figure.firegure32",
                 "figure.firegure33", "figure.firegure41"},
                kSwaying));
  // 15: the obstacle groups (the late levels); the short closing walls fit before any gap.
  auto* group = make(static_cast<ScenarioGroup*>(nullptr));
  group->gameObject().SetName("ScenarioGroup");
  group->controller = hub;
  group->scenarious = sequencer;
  group->distanceMin = T::kGroupSectionMin;
  group->distanceMax = T::kGroupSectionMax;
  group->elements = pools({"figure.firegure50", "figure.firegure51", "figure.firegure60", "figure.firegure61",
                           "figure.firegure70", "figure.firegure71", "figure.firegure90", "figure.firegure91"});
  if (Quib::Pool** s = slot("figure.firegure71")) group->placeholderElement = *s;

  for (Scenario* s : {luzhanAll, s4A, move, allBlock, static_cast<Scenario*>(group)}) level.allScenarios.push_back(s);
  if (level.allScenarios.size() != static_cast<size_t>(LevelData::kScenarioKinds))
    b.Error("track: the level data has " + std::to_string(level.allScenarios.size()) + " section kinds, its table " +
            std::to_string(LevelData::kScenarioKinds));
}

}  // namespace Quib::Application::Content
