#include "content/track/TrackScene.hpp"

#include <map>
#include <string>
#include <vector>

#include "content/SceneBuild.hpp"
#include "content/track/DressingTuning.hpp"
#include "content/track/TrackDressing.hpp"
#include "content/track/TrackSceneMoving.hpp"
#include "content/track/TrackTemplates.hpp"
#include "content/track/TrackTuning.hpp"
#include "core/Controller.hpp"
#include "core/LevelData.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "framework/Pool.hpp"
#include "track/generators/Boost.hpp"
#include "track/generators/Bot.hpp"
#include "track/generators/Generator.hpp"
#include "track/generators/Plane.hpp"
#include "track/generators/Scenario1.hpp"
#include "track/generators/Scenario2.hpp"
#include "track/generators/Scenario2A.hpp"
#include "track/generators/Scenario3.hpp"
#include "track/generators/Scenario3A.hpp"
#include "track/generators/Scenario5.hpp"
#include "track/generators/ScenarioArch.hpp"
#include "track/generators/ScenarioBlank.hpp"
#include "track/generators/ScenarioCoin.hpp"
#include "track/generators/ScenarioFly.hpp"
#include "track/generators/ScenarioLuzhan2.hpp"
#include "track/generators/ScenarioLuzhan3.hpp"
#include "track/generators/ScenarioQiang1.hpp"
#include "track/generators/ScenarioWord.hpp"
#include "track/generators/ScenarioZhuzi.hpp"
#include "track/generators/Scenarious.hpp"

namespace Quib::Application::Content {

namespace T = TrackTuning;

namespace {

// Which template each pool of the hub holds, and how many clones it prepares before the first
// race (about what one look-ahead window shows at once, so a race makes no new objects). The
// moving pieces and groups are filled by BuildMovingTrack; the letters, flight ramps, signs and
// scenery by BuildTrackDressing.
struct PoolEntry {
  const char* pool;
  const char* piece;
  int prepare;
};
constexpr PoolEntry kPools[] = {
    // Road slabs every 5: 250 ahead and up to 100 behind the camera.
    {"plane.current", "Road", 72},
    {"coin.elements", "Coin", 24},
    {"coin.psChiJinbi", "CoinBurst", 4},
    {"coin.destroyDecoration1", "CoinPickup", 4},
    {"figureFall", "FallGap", 1},
    {"figureJump", "JumpGap", 1},
    {"figure.firegure10", "Pillar", 4},
    {"figure.firegure20", "Block", 3},
    {"figure.firegure21", "Cube", 3},
    {"figure.firegure22", "WideWall", 2},
    {"figure.firegure30", "EdgeTower", 2},
    {"figure.firegure31", "PillarPair", 2},
    {"figure.firegure40", "Gate", 2},
    {"blocks.blockE", "JumpBlock", 2},
    {"blocks.blockF", "ShortBlock", 2},
    {"blocks.doorH", "DoorBlock", 3},
    {"blocks.hollowJumpI", "HollowJumpBlock", 3},
    {"blocks.blockJ1", "HollowBlock", 2},
};

// The lane scenarios, in the column order of the level table (LevelData::ScenarioCounts), with
// the pools each may choose from. Every lateral position a kind draws finds a figure there
// (checked at load). Columns 11 to 15, the sliding and group sections, follow them
// (BuildMovingTrack).
enum class Kind { S1, S2, S2A, S3, S3A, S5, Zhuzi, Luzhan2, Luzhan3, Qiang1, Arch };
struct ScenarioEntry {
  Kind kind;
  const char* name;
  int distanceMin, distanceMax;
  std::vector<const char*> pools;
};

const std::vector<ScenarioEntry>& ScenarioTable() {
  static const std::vector<ScenarioEntry> table = {
      // 0: small obstacles anywhere: the first levels are mostly this.
      {Kind::S1, "Scenario1", T::kLaneSectionMin, T::kLaneSectionMax,
       {"figure.firegure10", "figure.firegure20", "figure.firegure21"}},
      // 1: towers from the edges, road-wide doors, ramps through a high wall (on the left only).
      {Kind::S2, "Scenario2", T::kLaneSectionMin, T::kLaneSectionMax,
       {"figure.firegure30", "figure.firegure10", "figure.firegure21", "blocks.doorH", "blocks.hollowJumpI"}},
      // 2: walls and gates in the middle, towers on the edges.
      {Kind::S2A, "Scenario2A", T::kLaneSectionMin, T::kLaneSectionMax,
       {"figure.firegure10", "figure.firegure21", "figure.firegure22", "figure.firegure40", "figure.firegure30"}},
      // 3: road-wide pieces: doors, ramps over low walls, short walls.
      {Kind::S3, "Scenario3", T::kRoadSectionMin, T::kRoadSectionMax,
       {"blocks.doorH", "blocks.hollowJumpI", "blocks.blockE", "blocks.blockF"}},
      // 4: mostly edges, with road-wide doors.
      {Kind::S3A, "Scenario3A", T::kLaneSectionMin, T::kLaneSectionMax,
       {"figure.firegure40", "figure.firegure22", "figure.firegure10", "figure.firegure30", "blocks.doorH",
        "blocks.hollowJumpI"}},
      // 5: blocks and walls in the middle.
      {Kind::S5, "Scenario5", T::kLaneSectionMin, T::kLaneSectionMax,
       {"figure.firegure20", "figure.firegure22", "figure.firegure40", "figure.firegure30", "figure.firegure21"}},
      // 6: pillars.
      {Kind::Zhuzi, "ScenarioZhuzi", T::kLaneSectionMin, T::kLaneSectionMax, {"figure.firegure31", "figure.firegure10"}},
      // 7, 8: roadblocks on the left and in the middle.
      {Kind::Luzhan2, "ScenarioLuzhan2", T::kLaneSectionMin, T::kLaneSectionMax,
       {"figure.firegure31", "blocks.blockJ1", "figure.firegure20", "figure.firegure22"}},
      {Kind::Luzhan3, "ScenarioLuzhan3", T::kLaneSectionMin, T::kLaneSectionMax,
       {"figure.firegure31", "blocks.blockJ1", "figure.firegure20", "figure.firegure22"}},
      // 9: towers on the edge lanes.
      {Kind::Qiang1, "ScenarioQiang1", T::kLaneSectionMin, T::kLaneSectionMax, {"figure.firegure30", "figure.firegure10"}},
      // 10: a short run of road-wide doors from either side (uniform and turned: only pieces
      // that read the same both ways along the track).
      {Kind::Arch, "ScenarioArch", T::kRoadSectionMin, T::kRoadSectionMax, {"blocks.doorH", "blocks.blockF"}},
  };
  return table;
}

LaneScenario* MakeLane(Kind kind, engine::GameObject* go) {
  switch (kind) {
    case Kind::S1: return go->AddComponent<Scenario1>();
    case Kind::S2: return go->AddComponent<Scenario2>();
    case Kind::S2A: return go->AddComponent<Scenario2A>();
    case Kind::S3: return go->AddComponent<Scenario3>();
    case Kind::S3A: return go->AddComponent<Scenario3A>();
    case Kind::S5: return go->AddComponent<Scenario5>();
    case Kind::Zhuzi: return go->AddComponent<ScenarioZhuzi>();
    case Kind::Luzhan2: return go->AddComponent<ScenarioLuzhan2>();
    case Kind::Luzhan3: return go->AddComponent<ScenarioLuzhan3>();
    case Kind::Qiang1: return go->AddComponent<ScenarioQiang1>();
    case Kind::Arch: return go->AddComponent<ScenarioArch>();
  }
  return nullptr;
}

template <class C>
C* Part(const std::string& name, engine::Transform* parent, Controller* hub) {
  C* c = engine::GameObject::Create(name, parent)->AddComponent<C>();
  c->controller = hub;
  return c;
}

}  // namespace

void BuildTrack(SceneBuild& b) {
  Controller* hub = b.hub;
  if (!hub || !hub->levelData) {
    b.Error("track: the hub and its level data must exist before the track is built");
    return;
  }
  Elements& e = hub->elements;
  std::map<std::string, Quib::Pool**> slots;
  for (auto& [name, slot] : e.Fields()) slots[name] = slot;

  for (const PoolEntry& entry : kPools) {
    auto it = slots.find(entry.pool);
    if (it == slots.end()) {
      b.Error(std::string("track: the hub has no pool ") + entry.pool);
      continue;
    }
    *it->second = b.MakePool(std::string("Pool.") + entry.pool, TrackTemplate(entry.piece, hub), entry.prepare);
  }
  auto pool = [&](const std::string& name) -> Quib::Pool* {
    auto it = slots.find(name);
    if (it == slots.end() || !*it->second) b.Error("track: no pool " + name);
    return it == slots.end() ? nullptr : *it->second;
  };

  auto* root = engine::GameObject::Create("Track");
  engine::Transform* parts = &root->transform();

  auto* generator = Part<Generator>("Generator", parts, hub);
  generator->autocreate = true;
  generator->levelData = hub->levelData;
  generator->raceDistance = T::kRaceDistance;
  // The race colliders only mark the height of the current segment: they touch nothing, or a
  // jump gap would get a floor.
  for (int i = 0; i < 2; ++i) {
    auto* go = engine::GameObject::Create(i == 0 ? "RaceCollider1" : "RaceCollider2", parts);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetEnabled(false);
    (i == 0 ? generator->raceColliderTrans1 : generator->raceColliderTrans2) = &go->transform();
    (i == 0 ? generator->raceCollider1 : generator->raceCollider2) = box;
  }
  generator->curRaceColliderTrans = generator->raceColliderTrans1;
  hub->generator = generator;

  Generator::RaceItems& items = generator->raceItems;
  items.plane = Part<Generators::Plane>("PlaneGenerator", parts, hub);
  items.boost = Part<Generators::Boost>("BoostGenerator", parts, hub);
  items.bot = Part<Generators::Bot>("BotGenerator", parts, hub);
  items.bot->startPositionPadding = T::kGridStart;
  items.bot->startBallsPadding = T::kGridSpacing;
  items.bot->startBallsPosition = T::kGridColumn;
  items.scenarious = Part<Scenarious>("Scenarious", parts, hub);

  auto scenario = [&](Scenario* s, int min, int max) {
    s->scenarious = items.scenarious;
    s->distanceMin = min;
    s->distanceMax = max;
    return s;
  };
  LevelData& level = *hub->levelData;
  const std::vector<ScenarioEntry>& table = ScenarioTable();
  level.allScenarios.assign(table.size(), nullptr);
  for (size_t i = 0; i < table.size(); ++i) {
    const ScenarioEntry& entry = table[i];
    LaneScenario* lane = MakeLane(entry.kind, engine::GameObject::Create(entry.name, parts));
    lane->controller = hub;
    scenario(lane, entry.distanceMin, entry.distanceMax);
    for (const char* name : entry.pools)
      if (Quib::Pool* p = pool(name)) lane->elements.push_back(p);
    level.allScenarios[i] = lane;
  }
  level.scenarioBlank = scenario(Part<ScenarioBlank>("ScenarioBlank", parts, hub), T::kBlankMin, T::kBlankMax);
  level.scenarioCoin = scenario(Part<ScenarioCoin>("ScenarioCoin", parts, hub), T::kCoinMin, T::kCoinMax);
  level.scenarioFly = scenario(Part<ScenarioFly>("ScenarioFly", parts, hub), DressingTuning::kFlyMin,
                               DressingTuning::kFlyMax);
  level.scenarioWord = scenario(Part<ScenarioWord>("ScenarioWord", parts, hub), DressingTuning::kWordMin,
                                DressingTuning::kWordMax);
  items.coin = level.scenarioCoin;
  items.scenarioFly = level.scenarioFly;
  items.scenarioWord = level.scenarioWord;

  // The sliding and group sections (columns 11 to 15) and the moving pieces they lay.
  BuildMovingTrack(b, items.scenarious, parts);

  // Letters, flight ramps, signs, the mile text and the scenery beside the road.
  BuildTrackDressing(b, *generator, parts);

  // The track's pools of later work get an empty stand-in: the scene is complete and no table
  // here takes anything from them.
  for (auto& [name, slot] : e.Fields()) {
    const bool track = name.rfind("figure", 0) == 0 || name.rfind("blocks.", 0) == 0 || name.rfind("words.", 0) == 0 ||
                       name == "dust" || name == "decoration" || name == "mileSign";
    if (track && !*slot) *slot = b.MakePool("Pool." + name, b.Placeholder(name));
  }

  for (const std::string& error : generator->Validate()) b.Error("track: " + error);
}

}  // namespace Quib::Application::Content
