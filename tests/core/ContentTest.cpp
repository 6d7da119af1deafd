/*
 * Loads the complete game through GameHarness and checks the content it starts with. One test
 * looks for load errors and missing pools. Another damages one value at a time in the live scene,
 * runs ValidateCore again, expects a message that names the value, and puts the value back before
 * the next case. The last two check the colour theme applied at the start and that the core parts
 * are still active after two steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/SceneBuild.hpp"
#include "content/core/CoreContent.hpp"
#include "core/ColorManager.hpp"
#include "core/Control.hpp"
#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/Race.hpp"
#include "core/Curvature.hpp"
#include "core/Environment.hpp"
#include "core/KaiChang.hpp"
#include "core/LevelData.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Material.hpp"
#include "framework/Pool.hpp"
#include "tests/support/GameHarness.hpp"
#include "track/generators/Scenario.hpp"
#include "ui/screens/Promotion.hpp"

namespace Quib::Application {
namespace {

using Testing::GameHarness;

TEST(GameContent, SceneIsValidAndEveryPoolHasATemplate) {
  GameHarness game;
  EXPECT_EQ(game.loadErrors(), "");
  Controller& hub = *game.hub();
  // One pool for each letter.
  EXPECT_EQ(hub.elements.words.word.size(), 26u);
  // Fields yields a name and the address of the pool pointer, hence the double dereference. The
  // ASSERT must come first, as the next check reads through that pointer.
  for (auto& [name, slot] : hub.elements.Fields()) {
    ASSERT_NE(*slot, nullptr) << name;
    EXPECT_TRUE((*slot)->reference) << name;
  }
}

// Each broken value is named in a start-up error instead of crashing or hanging later.
TEST(GameContent, InvalidValuesAreNamed) {
  GameHarness game;
  Controller& hub = *game.hub();
  auto* opening = game.engine().scene().FindObjectOfType<KaiChang>(true);
  ASSERT_NE(opening, nullptr);
  // Fills a new SceneBuild on every call, so messages from an earlier case cannot carry over.
  // Joining them into one text lets a single find search them all.
  auto errors = [&] {
    Content::SceneBuild b;
    b.scene = &game.engine().scene();
    b.hub = &hub;
    b.kaichang = opening;
    Content::ValidateCore(b);
    std::string all;
    for (const std::string& e : b.errors) all += e + "\n";
    return all;
  };
  // The baseline for the undo check: after a case is undone, the messages must match this text
  // exactly.
  const std::string before = errors();
  // Breaks one value and returns what puts it back.
  using Undo = std::function<void()>;
  struct Case {
    const char* name;
    std::function<Undo()> breakIt;
    const char* mentions;
  };
  // Works for any copyable field. The returned lambda refers to the field itself, not to the
  // parameter, so it stays valid after set returns, for as long as the game lives.
  auto set = [](auto& field, auto value) -> Undo {
    auto old = field;
    field = value;
    return [&field, old] { field = old; };
  };
  const Case cases[] = {
      {"zero factor", [&] { return set(hub.control->factor, 0.0f); }, "control.factor"},
      {"zero scale", [&] { return set(hub.control->scale, 0.0f); }, "control.scale"},
      {"camera range", [&] { return set(hub.control->cameraPositionRangeMinX, 3.0f); },
       "control.cameraPositionRangeMinX"},
      {"zero drift", [&] { return set(hub.curvature->speed, 0.0f); }, "curvature.speed"},
      {"bend range", [&] { return set(hub.curvature->factorMinY, 5.0f); }, "curvature.factorMinY"},
      {"one scenery set",
       [&] {
         // The whole list is copied because resize(1) destroys the later sets, which could not be
         // rebuilt from the one that is left.
         auto old = hub.environment->screens;
         hub.environment->screens.resize(1);
         return Undo([&hub, old] { hub.environment->screens = old; });
       },
       "environment.screens"},
      {"empty scenery",
       [&] {
         auto old = hub.environment->screens;
         for (auto& s : hub.environment->screens) s.buildMat.clear();
         return Undo([&hub, old] { hub.environment->screens = old; });
       },
       "buildMat"},
      {"short table",
       [&] {
         auto old = hub.environment->screens;
         hub.environment->screens[0].fogColor.pop_back();
         return Undo([&hub, old] { hub.environment->screens = old; });
       },
       "environment.screens[0].fogColor"},
      {"no scenarios", [&] { return set(hub.levelData->allScenarios, std::vector<Scenario*>{}); },
       "levelData.allScenarios"},
      {"no blank", [&] { return set(hub.levelData->scenarioBlank, static_cast<Scenario*>(nullptr)); },
       "levelData.scenarioBlank"},
      {"letter pools",
       [&] {
         auto old = hub.elements.words.word;
         // One fewer than the 26 that the first test expects; the message must also give the size
         // it found, 25.
         hub.elements.words.word.resize(25);
         return Undo([&hub, old] { hub.elements.words.word = old; });
       },
       "elements.words.word has 25"},
      {"pool", [&] { return set(hub.elements.events, static_cast<Quib::Pool*>(nullptr)); }, "elements.events"},
      {"template",
       [&] {
         auto old = hub.elements.events->reference;
         hub.elements.events->reference = {};
         return Undo([&hub, old] { hub.elements.events->reference = old; });
       },
       "elements.events has no template"},
      {"opening events",
       [&] {
         auto old = opening->ani->controller();
         auto bare = std::make_shared<engine::AnimatorController>();
         // The opening state itself is present, with a clip that has no events added, so the
         // complaint has to be about the missing event and not about a missing state.
         bare->AddState(KaiChang::kOpeningState, engine::AnimClip(1.0));
         opening->ani->SetController(bare);
         return Undo([opening, old] { opening->ani->SetController(old); });
       },
       "Shoot"},
      {"screen",
       [&] {
         return set(hub.screens.promotion, static_cast<Screens::Promotion*>(nullptr));
       },
       "screens.promotion"},
  };
  for (const Case& c : cases) {
    Undo undo = c.breakIt();
    const std::string found = errors();
    // EXPECT rather than ASSERT: after a miss the undo below must still run, because the cases
    // share one game and the next one needs it whole.
    EXPECT_NE(found.find(c.mentions), std::string::npos) << c.name << ": " << found;
    undo();
    EXPECT_EQ(errors(), before) << c.name;
  }
}

TEST(GameContent, ColourThemeZeroIsAppliedAtStart) {
  GameHarness game;
  auto* colors = game.engine().scene().FindObjectOfType<ColorManager>(true);
  ASSERT_NE(colors, nullptr);
  // Stops the test here if the table is empty, since entry 0 is read below.
  ASSERT_FALSE(colors->colors.empty());
  EXPECT_EQ(colors->colorIndex, 0);
  EXPECT_EQ(colors->road01->color(), colors->colors[0].road01);
  // The jump circle takes the theme's character colour, not one of its own.
  EXPECT_EQ(colors->jumpCircle->color(), colors->colors[0].character);
  // An index meant to lie past the table must end as 0. The index was 0 before as well, so this
  // holds whether the call is ignored or falls back to the first theme.
  colors->SetColorIndex(99);
  EXPECT_EQ(colors->colorIndex, 0);
}

// The parts that own tweens or frame steps are on from their first frame; the hue and the bend
// live in root nodes without children.
TEST(GameContent, CorePartsSurviveTheirFirstFrameAtTheRoot) {
  GameHarness game;
  // Goes past the first frame, so a part that switched itself off during it is caught below.
  game.Step(2);
  Controller& hub = *game.hub();
  const std::vector<Quib::Node*> parts = {&hub,          hub.environment, hub.counter,      hub.levelData,
                                          hub.curvature, hub.race,        hub.control,      hub.cameras.main,
                                          hub.cameras.mainParent};
  for (Quib::Node* n : parts)
    EXPECT_TRUE(n->states.create && n->gameObject().activeInHierarchy()) << n->gameObject().name();
  for (Quib::Node* n : std::vector<Quib::Node*>{hub.environment, hub.curvature}) {
    EXPECT_EQ(n->transform().parent(), nullptr) << n->gameObject().name();
    EXPECT_EQ(n->transform().childCount(), 0) << n->gameObject().name();
  }
}

}  // namespace
}  // namespace Quib::Application
