/*
 * Runs the real curvature on a bare engine, with no hub or other core parts. The bend lives in the
 * x and y of the component's local position, and pushing copies it into two float properties of
 * the materials. Tests compare these two sides, since the bend can move without having been pushed
 * yet.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Curvature.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/tween/TweenModule.hpp"

namespace Quib::Application {
namespace {

class CurvatureTest : public ::testing::Test {
 protected:
  // Declared before the material, so it is constructed first and destroyed last.
  engine::Engine engine{3};
  Curvature* curve = nullptr;
  std::shared_ptr<engine::Material> road = engine::Material::Create("road");

  void SetUp() override {
    engine::TweenModule::Install(engine);
    curve = engine::GameObject::Create("Curvature")->AddComponent<Curvature>();
    curve->autocreate = true;
    curve->speed = 1.0f;
  }
  // The fallback -99 shows up for a property that has never been pushed to this material.
  engine::Vec2 Pushed(const engine::Material& m) const {
    return {m.GetFloat(Curvature::kPropertyX, -99), m.GetFloat(Curvature::kPropertyY, -99)};
  }
  engine::Vec2 Bend() const { return {curve->transform().localPosition().x, curve->transform().localPosition().y}; }
  void Frame() { engine.Frame(1.0 / 60); }
};

TEST_F(CurvatureTest, MenuPicksABendAndPushesItToEveryMaterial) {
  curve->OnMenu();
  const engine::Vec2 bend = Bend();
  EXPECT_GE(bend.x, curve->factorMinX);
  EXPECT_LE(bend.x, curve->factorMaxX);
  EXPECT_GE(bend.y, curve->factorMinY);
  EXPECT_LE(bend.y, curve->factorMaxY);
  EXPECT_EQ(curve->transform().localPosition().z, 0);
  EXPECT_EQ(Pushed(*road), bend);
  // A material made after the push waits for the next one.
  auto late = engine::Material::Create("late");
  EXPECT_EQ(Pushed(*late), engine::Vec2(-99, -99));
  curve->ApplyCurvature();
  EXPECT_EQ(Pushed(*late), bend);
}

// The switch affects only what is pushed: a bend is still picked, but the materials receive zero.
TEST_F(CurvatureTest, SwitchedOffItPushesAFlatWorld) {
  curve->active = false;
  curve->OnMenu();
  EXPECT_NE(Bend(), engine::Vec2(0, 0));
  EXPECT_EQ(Pushed(*road), engine::Vec2(0, 0));
}

TEST_F(CurvatureTest, RacePushesOnEverySecondFrame) {
  curve->OnMenu();
  curve->transform().SetLocalPosition({0.5f, 0.25f, 0});
  // Calls 1 and 3 push nothing, calls 2 and 4 push the position of that moment. Until call 2 the
  // road keeps the bend that OnMenu pushed.
  curve->UpdateGame();
  EXPECT_NE(Pushed(*road), engine::Vec2(0.5f, 0.25f));
  curve->UpdateGame();
  EXPECT_EQ(Pushed(*road), engine::Vec2(0.5f, 0.25f));
  curve->transform().SetLocalPosition({0.1f, 0.1f, 0});
  curve->UpdateGame();
  EXPECT_EQ(Pushed(*road), engine::Vec2(0.5f, 0.25f));
  curve->UpdateGame();
  EXPECT_EQ(Pushed(*road), engine::Vec2(0.1f, 0.1f));
}

TEST_F(CurvatureTest, EqualBoundsGiveAConstantBend) {
  // With minimum equal to maximum, any random pick gives the same value, so the drift must hold
  // still over about 3.3 seconds of frames.
  curve->factorMinX = curve->factorMaxX = 0.4f;
  curve->factorMinY = curve->factorMaxY = -0.2f;
  curve->OnMenu();
  curve->OnGame();
  for (int i = 0; i < 200; ++i) {
    Frame();
    curve->UpdateGame();
  }
  EXPECT_FLOAT_EQ(Bend().x, 0.4f);
  EXPECT_FLOAT_EQ(Bend().y, -0.2f);
  EXPECT_FLOAT_EQ(Pushed(*road).x, 0.4f);
}

TEST_F(CurvatureTest, DriftFreezesOnReviveAndGoesOnFromThere) {
  curve->OnMenu();
  curve->OnGame();
  Frame();
  const engine::Vec2 start = Bend();
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_NE(Bend(), start);
  // Reviving has to stop the drift itself; the 60 frames that follow would otherwise move the
  // bend.
  curve->OnRevive();
  const engine::Vec2 frozen = Bend();
  for (int i = 0; i < 60; ++i) Frame();
  EXPECT_EQ(Bend(), frozen);
  curve->OnGame();
  Frame();
  // The new leg starts from where the bend froze, not from a new random value.
  EXPECT_NEAR(glm::length(Bend() - frozen), 0.0f, 0.05f);
  for (int i = 0; i < 200; ++i) Frame();
  EXPECT_NE(Bend(), frozen);
}

// At speed 0 a leg takes no time, so starting the next leg whenever one ends could go on without
// end inside a single frame. The test passes by getting back from both frames.
TEST_F(CurvatureTest, ZeroLengthLegDoesNotLoopForever) {
  curve->speed = 0;
  curve->OnGame();
  Frame();
  Frame();
  SUCCEED();
}

}  // namespace
}  // namespace Quib::Application
