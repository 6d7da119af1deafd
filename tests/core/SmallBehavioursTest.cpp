/*
 * Checks four small scene behaviours: removal after a time with an effect left behind, hiding by
 * camera view, a switch between two panels, and endless rotation. Each test builds its objects in
 * a fresh engine and steps it at 60 frames per second, except that the panel switch acts at once
 * on its call. The tween module is installed in SetUp, before any object exists.
 */
#include <gtest/gtest.h>

#include "core/AutoRotate.hpp"
#include "core/M_AutoDestroy.hpp"
#include "core/M_AutoHideByCamera.hpp"
#include "core/SwitchPanels.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/tween/TweenModule.hpp"

namespace Quib::Application {
namespace {

class SmallBehaviours : public ::testing::Test {
 protected:
  // GameObject::Create names no engine, yet its objects end up in this one's scene.
  engine::Engine engine;
  void SetUp() override { engine::TweenModule::Install(engine); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
  }
};

TEST_F(SmallBehaviours, AutoDestroyAfterItsTimeLeavingAnEffectThatGoesToo) {
  auto* kept = engine::GameObject::Create("Kept")->AddComponent<M_AutoDestroy>();
  auto* timed = engine::GameObject::Create("Timed")->AddComponent<M_AutoDestroy>();
  // Zero means removal at once, not never. The other object keeps the default time and is still
  // there at the end.
  timed->destroyTime = 0;
  timed->transform().SetPosition({3, 4, 5});
  timed->destroyFx = {"Fx", [](engine::Transform* parent) { return engine::GameObject::Create("Fx", parent); }};
  // A Ref turns false when its object is destroyed, where a plain pointer would be left dangling.
  engine::Ref<engine::GameObject> keptObject(&kept->gameObject());
  engine::Ref<engine::GameObject> timedObject(&timed->gameObject());
  Frames(2);
  EXPECT_TRUE(keptObject);
  EXPECT_FALSE(timedObject);
  engine::GameObject* fx = engine.scene().Find("Fx");
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->transform().position(), engine::Vec3(3, 4, 5));
  engine::Ref<engine::GameObject> fxRef(fx);
  // The effect lives for about a second: it is still there after 57 frames in all, 0.95 s, and
  // gone after 67, about 1.12 s.
  Frames(55);
  EXPECT_TRUE(fxRef);
  Frames(10);
  EXPECT_FALSE(fxRef);
  Frames(60);
  EXPECT_EQ(engine.scene().Find("Fx"), nullptr);
  EXPECT_TRUE(keptObject);
}

// Hidden while out of sight, and back as soon as the camera sees it again.
TEST_F(SmallBehaviours, HiddenObjectComesBackIntoView) {
  auto* cam = engine::GameObject::Create("Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>();
  auto* holder = engine::GameObject::Create("Holder");
  auto* box = engine::GameObject::Create("Box", &holder->transform());
  auto* sign = engine::GameObject::Create("Sign", &holder->transform());
  sign->AddComponent<engine::MeshFilter>(engine::Primitives::Box());
  auto* drawn = sign->AddComponent<engine::MeshRenderer>();
  auto* hide = sign->AddComponent<M_AutoHideByCamera>();
  // In front of the camera, facing away from it (its forward is +z, the camera is behind).
  sign->transform().SetPosition({0, 0, 20});
  Frames(2);
  EXPECT_TRUE(hide->visible());
  EXPECT_TRUE(drawn->enabled());
  // The box shows only while the sign's forward points towards the camera. At z 20 it points away,
  // at z -20 towards it, and beside the camera it is at a right angle, which counts as hidden.
  EXPECT_FALSE(box->activeSelf());
  // Behind the camera: not seen.
  sign->transform().SetPosition({0, 0, -20});
  Frames(1);
  EXPECT_FALSE(drawn->enabled());
  // Only the renderer is switched off. The object stays active, so its behaviour keeps running and
  // can notice the return into view.
  EXPECT_TRUE(sign->activeSelf());
  EXPECT_TRUE(box->activeSelf());
  sign->transform().SetPosition({0, 0, 30});
  Frames(1);
  EXPECT_TRUE(drawn->enabled());
  // Side on, exactly beside the camera: the box is hidden.
  sign->transform().SetPosition({10, 0, 0});
  Frames(1);
  EXPECT_FALSE(box->activeSelf());
}

TEST_F(SmallBehaviours, SwitchPanelsShowsExactlyOne) {
  auto* menu = engine::GameObject::Create("Menu");
  auto* panel = engine::GameObject::Create("Panel");
  auto* sw = engine::GameObject::Create("Switch")->AddComponent<SwitchPanels>();
  sw->Menu = menu;
  sw->Panel = panel;
  // On shows the menu and off the panel; the second true checks the way back.
  for (bool on : {true, false, true}) {
    sw->OnToggleClick(on);
    EXPECT_EQ(menu->activeSelf(), on);
    EXPECT_EQ(panel->activeSelf(), !on);
  }
}

TEST_F(SmallBehaviours, AutoRotateTurnsWithoutEnd) {
  auto* spinner = engine::GameObject::Create("Spinner")->AddComponent<AutoRotate>();
  Frames(30);  // a quarter turn takes 0.5 s, from the first frame on
  // The turn goes towards negative z, so a quarter reads as 360 - 90 = 270. The next 120 frames
  // are 2 s, four quarters, and end at the same angle.
  EXPECT_NEAR(spinner->transform().localEulerAngles().z, 270, 1.0);
  Frames(120);
  EXPECT_NEAR(spinner->transform().localEulerAngles().z, 270, 1.0);
}

}  // namespace
}  // namespace Quib::Application
