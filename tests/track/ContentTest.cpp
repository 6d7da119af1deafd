// The track's content as the game scene builds it: it loads without errors, and every section
// kind lays its pieces on the road, facing down it.
#include <algorithm>
#include <cmath>

#include "content/SceneBuild.hpp"
#include "content/track/TrackScene.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "tests/track/TrackScene.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "track/generators/LaneScenario.hpp"
#include "track/generators/ScenarioGroup.hpp"
#include "track/generators/SlidingScenario.hpp"
#include "track/generators/ScenarioFly.hpp"
#include "track/generators/ScenarioWord.hpp"
#include "track/generators/SignGen.hpp"
#include "track/pieces/Decoration.hpp"
#include "track/pieces/Word.hpp"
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
  // Every column of the level table has its kind: the lane kinds, then four sliding kinds and
  // the group kind.
  ASSERT_EQ(levelData->allScenarios.size(), 16u);
  for (size_t i = 0; i < 11; ++i) EXPECT_NE(dynamic_cast<LaneScenario*>(levelData->allScenarios[i]), nullptr) << i;
  for (size_t i = 11; i < 15; ++i)
    EXPECT_NE(dynamic_cast<SlidingScenario*>(levelData->allScenarios[i]), nullptr) << i;
  EXPECT_NE(dynamic_cast<ScenarioGroup*>(levelData->allScenarios[15]), nullptr);
  // The flight and letter sections are real and may be offered from the first race on.
  EXPECT_NE(dynamic_cast<ScenarioFly*>(levelData->scenarioFly), nullptr);
  EXPECT_NE(dynamic_cast<ScenarioWord*>(levelData->scenarioWord), nullptr);
  EXPECT_TRUE(levelData->scenarioFly->State());
  EXPECT_TRUE(levelData->scenarioWord->State());
  EXPECT_EQ(generator->raceItems.scenarioFly, levelData->scenarioFly);
  EXPECT_EQ(generator->raceItems.scenarioWord, levelData->scenarioWord);
  ASSERT_NE(generator->raceItems.decoration, nullptr);
  ASSERT_NE(generator->raceItems.dust, nullptr);
  ASSERT_NE(generator->raceItems.signGen, nullptr);
  ASSERT_NE(hub->elements.mileText, nullptr);
}

TEST_F(TrackContent, EveryLetterPoolHoldsItsOwnLetter) {
  const Elements& e = hub->elements;
  ASSERT_EQ(e.words.word.size(), 26u);
  for (int i = 0; i < 26; ++i) {
    Quib::Pool* pool = e.GetWordPool(i);
    ASSERT_NE(pool, nullptr) << i;
    auto* letter = pool->Create<Word>();
    ASSERT_NE(letter, nullptr) << i;
    Step();
    EXPECT_EQ(letter->letter, static_cast<char>('A' + i));
    std::vector<engine::TextMesh*> glyphs;
    letter->gameObject().GetComponentsInChildren(glyphs, true);
    ASSERT_EQ(glyphs.size(), 1u);
    EXPECT_EQ(glyphs[0]->text(), std::string(1, static_cast<char>('A' + i))) << "its look shows its own letter";
    letter->Destroy(true);
  }
}

TEST_F(TrackContent, ScenerySurvivesTheLevelsBuildingMesh) {
  // The environment hands the level's building mesh and material to the root of every
  // decoration; the looks of the roadside buildings live below the root, so they keep them.
  Quib::Pool* pool = hub->elements.decoration;
  ASSERT_EQ(hub->elements.curDecoration, pool);
  ASSERT_FALSE(pool->elements.empty());
  for (Quib::Node* piece : pool->elements) {
    EXPECT_EQ(piece->GetComponents().meshFilter, nullptr) << piece->gameObject().name();
    EXPECT_NE(dynamic_cast<Decoration*>(piece), nullptr);
    std::vector<engine::MeshRenderer*> looks;
    piece->gameObject().GetComponentsInChildren(looks, true);
    EXPECT_FALSE(looks.empty());
  }
}

TEST_F(TrackContent, EverySectionKindLaysItsPiecesOnTheRoadFacingDownIt) {
  Scenarious* sequencer = generator->raceItems.scenarious;
  float z = 1000;
  // The lane kinds (columns 0 to 10); the moving pieces of the later kinds are checked once
  // they have settled (SectionTest).
  for (size_t column = 0; column < 11; ++column) {
    auto* lane = dynamic_cast<LaneScenario*>(levelData->allScenarios[column]);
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
