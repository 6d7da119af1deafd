#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/TrailRenderer.hpp"

namespace engine {
namespace {

class TrailRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* go = GameObject::Create("trail");
    trail_ = go->AddComponent<TrailRenderer>();
    trail_->time = 0.5f;
    trail_->minVertexDistance = 0.5f;
  }
  // One frame with the object at `z`.
  void StepTo(float z) {
    trail_->transform().SetLocalPosition({0, 0, z});
    engine_.Frame(kDt);
  }
  static constexpr double kDt = 1.0 / 60.0;
  Engine engine_{1};
  TrailRenderer* trail_ = nullptr;
};

TEST_F(TrailRendererTest, RecordsAPointEachTimeTheObjectMovedFarEnough) {
  for (int i = 0; i <= 10; ++i) StepTo(0.2f * float(i));  // 0 .. 2 in steps of 0.2
  // Points at 0, 0.6, 1.2, 1.8: each at least half a unit from the one before.
  ASSERT_EQ(trail_->positionCount(), 4);
  EXPECT_NEAR(trail_->GetPosition(1).z, 0.6f, 1e-5f);
  EXPECT_NEAR(trail_->GetPosition(3).z, 1.8f, 1e-5f);
}

TEST_F(TrailRendererTest, PointsOlderThanTheLifetimeAreForgotten) {
  StepTo(0);
  StepTo(1);
  for (int i = 0; i < 29; ++i) StepTo(1);  // 0.5 s after the first point
  EXPECT_EQ(trail_->positionCount(), 2);
  StepTo(1);
  ASSERT_EQ(trail_->positionCount(), 1);
  EXPECT_NEAR(trail_->GetPosition(0).z, 1, 1e-5f);
}

TEST_F(TrailRendererTest, ClearThenMoveStartsAfreshAtTheNewPlace) {
  StepTo(0);
  StepTo(1);
  // Placed far away and cleared in the same step: nothing may join the old and new places.
  trail_->transform().SetLocalPosition({0, 0, 50});
  trail_->Clear();
  engine_.Frame(kDt);
  ASSERT_EQ(trail_->positionCount(), 1);
  EXPECT_NEAR(trail_->GetPosition(0).z, 50, 1e-5f);
  EXPECT_NEAR(trail_->worldBounds().size.z, 0, 1e-5f);
}

TEST_F(TrailRendererTest, NotEmittingAddsNothingButStillAges) {
  StepTo(0);
  trail_->emitting = false;
  StepTo(5);
  EXPECT_EQ(trail_->positionCount(), 1);
  for (int i = 0; i < 40; ++i) StepTo(5);
  EXPECT_EQ(trail_->positionCount(), 0);
}

TEST_F(TrailRendererTest, DisabledTrailKeepsItsPoints) {
  StepTo(0);
  StepTo(1);
  trail_->SetEnabled(false);
  StepTo(2);
  EXPECT_EQ(trail_->positionCount(), 2);
}

}  // namespace
}  // namespace engine
