#include <gtest/gtest.h>

#include "engine/core/Scene.hpp"
#include "tests/engine/physics/PhysicsScene.hpp"

namespace engine::test {
namespace {

// Which body a collider belongs to follows the hierarchy as it changes.
TEST(Membership, ColliderMovedUnderABodyJoinsItAndLeavesWithIt) {
  PhysicsScene s;
  s.Box("road", {0, -0.5f, 0}, {20, 1, 20});
  BoxCollider* crate = s.Box("crate", {5, 3, 0}, {1, 1, 1});
  Rigidbody* ball = s.Ball("ball", {0, 5, 0});
  ball->SetConstraints(RigidbodyConstraints::kFreezeRotation);
  EXPECT_EQ(nullptr, crate->attachedRigidbody());
  crate->transform().SetParent(&ball->transform(), true);
  s.Step(90);
  EXPECT_EQ(ball, crate->attachedRigidbody());
  // The crate hangs 2 below the ball: it fell with the ball and now holds it up.
  EXPECT_NEAR(0.5f, crate->transform().position().y, 0.05f);
  EXPECT_NEAR(2.5f, ball->transform().position().y, 0.05f);

  crate->transform().SetParent(nullptr, true);
  crate->transform().SetPosition({5, 3, 0});
  s.Step(30);
  EXPECT_EQ(nullptr, crate->attachedRigidbody());
  EXPECT_EQ(3.0f, crate->transform().position().y);  // a collider without a body stays put
}

TEST(Membership, DestroyingTheBodyLeavesItsCollidersStanding) {
  PhysicsScene s;
  Rigidbody* shelf = s.Ball("shelf", {0, 2, 0}, false);
  Collider* sphere = shelf->gameObject().GetComponent<SphereCollider>();
  s.engine.scene().Destroy(shelf);
  s.Step();
  EXPECT_EQ(nullptr, sphere->attachedRigidbody());
  Rigidbody* ball = s.Ball("ball", {0, 4, 0});
  ball->SetConstraints(RigidbodyConstraints::kFreezeRotation);
  ball->transform().SetPosition({0.0f, 4, 0});
  s.Step(90);
  EXPECT_NEAR(3.0f, ball->transform().position().y, 0.05f);  // lands on the body-less sphere
  EXPECT_EQ(2.0f, sphere->transform().position().y);
}

TEST(Membership, WorldInstalledAfterTheSceneWasBuilt) {
  Engine engine;
  GameObject* road = GameObject::Create("road");
  road->transform().SetPosition({0, -0.5f, 0});
  road->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
  GameObject* ball = GameObject::Create("ball");
  ball->transform().SetPosition({0, 2, 0});
  ball->AddComponent<SphereCollider>();
  ball->AddComponent<Rigidbody>();
  PhysicsWorld::Install(engine);
  for (int i = 0; i < 90; ++i) engine.Frame(1.0 / 60);
  EXPECT_NEAR(0.5f, ball->transform().position().y, 0.05f);
}

}  // namespace
}  // namespace engine::test
