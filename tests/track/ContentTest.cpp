// The track's content as the game scene builds it: it loads without errors, and every section
// kind lays its pieces on the road, facing down it.
#include <algorithm>
#include <cmath>

#include "content/SceneBuild.hpp"
#include "content/track/TrackScene.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "tests/track/TrackScene.hpp"
#include "track/generators/LaneScenario.hpp"
#include "track/pieces/Figure.hpp"

namespace Quib::Application::test {
namespace {

class TrackContent : public TrackScene {
 protected:
  TrackContent() {
    build.hub = hub;
    Content::BuildTrack(build);
    generator = hub->generator;
    generator->raceDistance = 1e7f;
  }

  /// Every live figure of the track's pools.
  std::vector<Figure*> LiveFigures() {
    std::vector<Figure*> out;
    for (auto& [name, slot] : hub->elements.Fields()) {
      Quib::Pool* pool = *slot;
      if (!pool) continue;
      for (int i = 0; i < pool->parameters.count; ++i)
        if (auto* f = dynamic_cast<Figure*>(pool->elements[i])) out.push_back(f);
    }
    return out;
  }

  Content::SceneBuild build;
};

TEST_F(TrackContent, LoadsWithoutErrors) {
  EXPECT_TRUE(build.errors.empty()) << build.errors.front();
  EXPECT_TRUE(generator->Validate().empty());
  // Every lane kind has its column; the later kinds are left out of the list altogether.
  ASSERT_EQ(levelData->allScenarios.size(), 11u);
  for (Scenario* s : levelData->allScenarios) EXPECT_NE(dynamic_cast<LaneScenario*>(s), nullptr);
  EXPECT_FALSE(levelData->scenarioFly->State()) << "a stand-in the level data never offers";
  EXPECT_FALSE(levelData->scenarioWord->State());
}

TEST_F(TrackContent, EverySectionKindLaysItsPiecesOnTheRoadFacingDownIt) {
  Scenarious* sequencer = generator->raceItems.scenarious;
  float z = 1000;
  for (Scenario* kind : levelData->allScenarios) {
    auto* lane = dynamic_cast<LaneScenario*>(kind);
    const std::string& name = lane->gameObject().name();
    lane->distanceMin = lane->distanceMax = 1000000;
    sequencer->position = {0, 0, z};
    sequencer->current = lane;
    lane->Reset();
    for (int i = 0; i < 80; ++i) {
      const float before = lane->position.z;
      lane->Create();
      ASSERT_GT(lane->position.z, before) << name << " laid nothing";
    }
    for (Figure* f : LiveFigures()) {
      std::vector<engine::BoxCollider*> boxes;
      f->gameObject().GetComponentsInChildren(boxes, true);
      float wallZ = 1e9f;
      for (engine::BoxCollider* box : boxes) {
        const engine::GameObject& go = box->gameObject();
        if (box->isTrigger() || (go.tag() != "SHAPE" && go.tag() != "BLOCK")) continue;
        const engine::Vec3 p = go.transform().position();
        const engine::Vec3 s = go.transform().lossyScale();
        EXPECT_GE(p.x - s.x / 2, -5.001f) << name << ": " << f->gameObject().name() << " leaves the road";
        EXPECT_LE(p.x + s.x / 2, 5.001f) << name << ": " << f->gameObject().name() << " leaves the road";
        EXPECT_GE(p.y - s.y / 2, -0.001f) << name << ": " << f->gameObject().name() << " sinks into the road";
        wallZ = std::min(wallZ, p.z);
      }
      for (engine::BoxCollider* box : boxes) {
        if (box->gameObject().tag() != "JUMP") continue;
        EXPECT_LT(box->gameObject().transform().position().z, wallZ)
            << name << ": the ramp of " << f->gameObject().name() << " is behind its wall";
      }
      f->Destroy(true);
    }
    z += 100000;
  }
}

}  // namespace
}  // namespace Quib::Application::test
