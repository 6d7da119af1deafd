/*
 * Checks four things: the ordinal suffix helper, the choice of scenery for a level, the hue picked
 * on menu entry, and the camera that follows the ball. The scenery tests write the level straight
 * into the counter and call UpdateEnvironment, while the camera tests place the nodes by hand and
 * run whole engine frames. Apart from the suffix check, the tests share CoreScene's hub, counter,
 * environment and character.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Material.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/RenderSettings.hpp"
#include "framework/Node_Position.hpp"
#include "tests/core/CoreScene.hpp"

namespace Quib::Application {
namespace {

using TestScene::CoreScene;

TEST(PositionIndex, OrdinalSuffixes) {
  struct Case {
    int place;
    const char* suffix;
  };
  // The teens are the exception: 11, 12 and 13 take "th" although 1, 2 and 3 do not. 111 and 112
  // show that the last two digits decide, and 0 falls through to "th".
  for (const Case& c : {Case{1, "st"}, Case{2, "nd"}, Case{3, "rd"}, Case{4, "th"}, Case{11, "th"},
                        Case{12, "th"}, Case{13, "th"}, Case{21, "st"}, Case{22, "nd"}, Case{23, "rd"},
                        Case{101, "st"}, Case{111, "th"}, Case{112, "th"}, Case{0, "th"}})
    EXPECT_EQ(Environment::PositionIndex(c.place), c.suffix) << c.place;
}

class SceneryTest : public CoreScene {
 protected:
  void SetUp() override {
    CoreScene::SetUp();
    // Three variants in the first set, two in the second; the shape colour's red names the
    // variant (10 s for set 0, 20 s for set 1).
    for (int set = 0; set < 2; ++set) {
      Environment::Screen s;
      s.buildMesh = engine::Mesh::Create("build" + std::to_string(set));
      // The five lists grow together, so one variant index fits them all.
      for (int i = 0; i < 3 - set; ++i) {
        s.buildMat.push_back(engine::Material::Create("m"));
        s.planeMatF.push_back(engine::Material::Create("f"));
        s.planeMatB.push_back(engine::Material::Create("b"));
        s.fogColor.push_back({0.5f, 0.5f, 0.5f, 1});
        s.shapeColor.push_back({(10 * (set + 1) + i) / 100.0f, 0, 0, 1});
      }
      environment->screens.push_back(s);
    }
    auto* building = engine::GameObject::Create("Building");
    environment->buildFilter = building->AddComponent<engine::MeshFilter>();
    environment->buildRenderer = building->AddComponent<engine::MeshRenderer>();
  }
  // Applies the level and reads the variant back from the red: 0.21 * 100 + 0.5 is 21.5, cut to
  // 21. Without the half, a float just below 21 would be cut to 20.
  int VariantOf(int level) {
    counter->values.track.current = level;
    environment->UpdateEnvironment();
    return static_cast<int>(environment->currentColor.r * 100 + 0.5f);
  }
};

TEST_F(SceneryTest, LevelsCycleThroughEveryVariantOfBothSets) {
  // There are five variants in all, so level 3 is the first of set 1 and level 5 starts again at
  // 10.
  const std::vector<int> expected = {10, 11, 12, 20, 21, 10, 11};
  for (int level = 0; level < 7; ++level) EXPECT_EQ(VariantOf(level), expected[static_cast<size_t>(level)]) << level;
  counter->values.track.current = 3;
  environment->UpdateEnvironment();
  EXPECT_EQ(environment->buildFilter->sharedMesh(), environment->screens[1].buildMesh);
  EXPECT_EQ(environment->buildRenderer->sharedMaterial(), environment->screens[1].buildMat[0]);
  EXPECT_EQ(engine::RenderSettings::Get().fogColor, environment->screens[1].fogColor[0]);
  EXPECT_EQ(hub->cameras.camera->backgroundColor, environment->screens[1].fogColor[0]);
}

TEST_F(SceneryTest, SameLevelIsAppliedOnce) {
  VariantOf(1);
  // White belongs to no variant and reads as 100. If level 1 were applied a second time, the next
  // call would return 11.
  environment->currentColor = {1, 1, 1, 1};
  EXPECT_EQ(VariantOf(1), 100);
  EXPECT_EQ(VariantOf(2), 12);
}

TEST_F(CoreScene, MenuEntryPicksANewHueAndPlacesTheCamera) {
  for (int i = 0; i < 20; ++i) {
    // Both states are cleared because a change to the menu from the menu does nothing and would
    // pick no hue.
    hub->state = GameState::NONE;
    hub->p = GameState::NONE;
    hub->ChangeState(GameState::MENU);
    const float hue = environment->GetColorH();
    EXPECT_GE(hue, Environment::kHueMin);
    EXPECT_LE(hue, Environment::kHueMax);
  }
  EXPECT_EQ(Quib::GetPosition(hub->cameras.main), engine::Vec3(0, 2.2f, 0));
  EXPECT_EQ(hub->cameras.camera->fieldOfView, 60);
}

class CameraFollowTest : public CoreScene {
 protected:
  void Frame() { engine->Frame(1.0 / 60); }
  engine::Vec3 Camera() { return Quib::GetPosition(hub->cameras.main); }
};

TEST_F(CameraFollowTest, FollowsTheBallNeverBackwardsAndAtMostTenBehind) {
  character->followY = 3;
  // With the ball at z 40 the camera goes to 30, and its height is 3 + 2.2 = 5.2; x stays at 0.5.
  // The ball at z 20 would ask for 10, so the camera holds its 30.
  Quib::SetPosition(character, 1, 3, 40);
  Quib::SetPosition(hub->cameras.main, 0.5f, 0, 0);
  Frame();
  EXPECT_EQ(Camera(), engine::Vec3(0.5f, 5.2f, 30));
  Quib::SetPosition(character, 1, 3, 20);
  Frame();
  EXPECT_EQ(Camera().z, 30);
  Quib::SetPosition(hub->cameras.main, 0.5f, 5.2f, 35);
  Frame();
  EXPECT_EQ(Camera().z, 35);
}

TEST_F(CameraFollowTest, HeldByTheOpeningAndIdleWithoutTheBall) {
  // Without the hold this ball would pull the camera to z 30. Each of the two conditions is then
  // tested with the other one lifted.
  Quib::SetPosition(character, 0, 3, 40);
  hub->cameras.pauseFallow = true;
  Frame();
  EXPECT_EQ(Camera(), engine::Vec3(0, 0, 0));
  hub->cameras.pauseFallow = false;
  character->states.create = false;
  Frame();
  EXPECT_EQ(Camera(), engine::Vec3(0, 0, 0));
}

}  // namespace
}  // namespace Quib::Application
