/*
 * Runs whole scenes and checks what comes out of them: fast balls stop at thin walls, equal inputs
 * give equal results, shapes rest at the height their size implies, and layers decide which
 * objects collide. Expected heights follow from a road whose top lies at y = 0, so a resting
 * height is the distance from an object's origin down to the lowest point of its shape. Objects
 * are dropped and given enough steps to settle before they are measured, hence the small
 * tolerances.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "tests/engine/physics/PhysicsScene.hpp"

namespace engine::test {
namespace {

// A quad of two triangles, 1 x 1 in x and y, facing z.
void Quad(MeshCollider& mesh, float size) {
  float h = size * 0.5f;
  // The two triangles share the diagonal from corner 0 to corner 2 and are centred on the object's
  // origin, with no thickness at all.
  mesh.SetMesh({{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}}, {0, 1, 2, 0, 2, 3});
}

TEST(Tunnelling, FastBallStopsAtAThinPiece) {
  struct Case {
    const char* name;
    float speed;  // units/s; 80 is 1.33 units a step
    bool mesh;
  };
  const Case cases[] = {
      {"box wall at 80", 80, false},
      {"box wall at 200", 200, false},
      {"mesh wall at 80", 80, true},
      {"mesh wall at 200", 200, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene s;
    GameObject* wall = s.Object("wall", {0, 0, 10});
    if (c.mesh) {
      Quad(*wall->AddComponent<MeshCollider>(), 4);
    } else {
      wall->AddComponent<BoxCollider>()->SetSize({4, 4, 0.1f});
    }
    s.Listen(*wall);
    // Five steps bring the ball 0.05 short of the wall; without a sweep the sixth lands it
    // wholly beyond.
    Rigidbody* ball = s.Ball("ball", {0, 0, 10 - 0.6f - c.speed / 60 * 5}, false);
    // At 80 the ball starts at z = 2.73 and is at 9.4 after five steps. An unswept sixth would put
    // its centre at 10.73 and its near side at 10.23, past the box's back face at 10.05, so no
    // overlap would ever be seen.
    ball->SetVelocity({0, 0, c.speed});
    s.Step(20);
    EXPECT_LT(ball->transform().position().z, 10.0f);
    std::vector<std::string> lines = s.Take();
    // Exactly one enter message: the steps left after the impact would show a sweep that reports
    // the same hit again.
    EXPECT_EQ(1, static_cast<int>(std::count(lines.begin(), lines.end(), "ball CollisionEnter wall")));
  }
}

// Positions after the same scene and inputs, kept bit for bit.
std::vector<Vec3> RunScene() {
  PhysicsScene s;
  s.Box("road", {0, -0.5f, 20}, {10, 1, 60});
  BoxCollider* pusher = s.Box("pusher", {-3, 0.5f, 5}, {1, 1, 1});
  s.Box("gate", {0, 1, 15}, {10, 2, 1}, true);
  std::vector<Rigidbody*> balls;
  // Neighbours start 0.8 apart across and 0.3 in height, about 0.85 in all and less than a ball's
  // width, so they push on each other from the first step and the order of solving matters.
  for (int i = 0; i < 6; ++i) {
    Rigidbody* b = s.Ball("ball" + std::to_string(i), {-2.0f + 0.8f * static_cast<float>(i), 1.0f + 0.3f * i, 0});
    b->SetVelocity({0.5f * static_cast<float>(i % 3) - 0.5f, 0, 8});
    balls.push_back(b);
  }
  for (int f = 0; f < 180; ++f) {
    // The pusher has no body and is moved by its transform, 0.05 a step or 3 units/s, across the
    // balls' path.
    pusher->transform().SetPosition({-3 + 0.05f * static_cast<float>(f), 0.5f, 5});
    if (f == 60) balls[2]->AddForce({30, 0, 0}, ForceMode::Impulse);
    s.Step();
  }
  std::vector<Vec3> out;
  for (Rigidbody* b : balls) {
    out.push_back(b->transform().position());
    out.push_back(b->velocity());
  }
  return out;
}

TEST(Determinism, SameSceneTwiceGivesTheSamePositions) {
  std::vector<Vec3> first = RunScene();
  std::vector<Vec3> second = RunScene();
  ASSERT_EQ(first.size(), second.size());
  for (size_t i = 0; i < first.size(); ++i) {
    // Equality without tolerance, as one differing bit means the runs diverged. Even indices are
    // positions and odd ones velocities, so a failure at 5 is the velocity of ball 2.
    EXPECT_EQ(first[i].x, second[i].x) << i;
    EXPECT_EQ(first[i].y, second[i].y) << i;
    EXPECT_EQ(first[i].z, second[i].z) << i;
  }
  // The balls did race: they are not where they started.
  EXPECT_GT(first[0].z, 5.0f);
}

TEST(Shapes, BodiesRestOnTheirScaledSize) {
  struct Case {
    const char* name;
    std::function<void(GameObject&)> build;
    // For the box with a centre this is 0.5 for half its height plus 0.5 for the offset, 1.0 in
    // all.
    float restY;
  };
  const Case cases[] = {
      {"box 1x2x1", [](GameObject& g) { g.AddComponent<BoxCollider>()->SetSize({1, 2, 1}); }, 1.0f},
      {"sphere scaled 2", [](GameObject& g) {
         g.AddComponent<SphereCollider>();
         // The scale changes after the collider exists, and the shape has to follow it: radius 0.5
         // becomes 1.
         g.transform().SetLocalScale({2, 2, 2});
       }, 1.0f},
      {"upright capsule", [](GameObject& g) { g.AddComponent<CapsuleCollider>(); }, 1.0f},
      {"capsule along x", [](GameObject& g) { g.AddComponent<CapsuleCollider>()->SetDirection(0); }, 0.5f},
      {"box with a centre", [](GameObject& g) { g.AddComponent<BoxCollider>()->SetCenter({0, -0.5f, 0}); }, 1.0f},
      {"two child boxes", [](GameObject& g) {
         for (float x : {-1.0f, 1.0f}) {
           GameObject* child = GameObject::Create("part", &g.transform());
           child->transform().SetLocalPosition({x, 0, 0});
           child->AddComponent<BoxCollider>();
         }
       }, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsScene s;
    s.Box("road", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* go = s.Object("thing", {0, 3, 0});
    c.build(*go);
    // Added last, so the body has to gather colliders already present, on the object itself or on
    // its children. Rotation is frozen next so that nothing tips over and rests on another side.
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetConstraints(RigidbodyConstraints::kFreezeRotation);
    s.Step(120);
    EXPECT_NEAR(c.restY, go->transform().position().y, 0.03f);
  }
}

TEST(Shapes, ResizedAtRunTime) {
  PhysicsScene s;
  s.Box("road", {0, -0.5f, 0}, {20, 1, 20});
  Rigidbody* ball = s.Ball("ball", {0, 0.5f, 0});
  ball->SetConstraints(RigidbodyConstraints::kFreezeRotation);
  s.Step(10);
  // The resting ball is suddenly 0.5 deep in the road and must be pushed up to its new radius.
  ball->gameObject().GetComponent<SphereCollider>()->SetRadius(1.0f);
  s.Step(60);
  EXPECT_NEAR(1.0f, ball->transform().position().y, 0.03f);
  // The lowest point is now y + 0.5 - 1, so the ball hangs half a unit above the road and has to
  // fall again, to 0.5. With rotation free, the raised centre could roll to one side and change
  // that height.
  ball->gameObject().GetComponent<SphereCollider>()->SetCenter({0, 0.5f, 0});
  s.Step(60);
  EXPECT_NEAR(0.5f, ball->transform().position().y, 0.03f);
}

TEST(Shapes, MeshColliderHoldsABall) {
  PhysicsScene s;
  GameObject* floor = s.Object("floor", {0, 0, 0});
  floor->transform().SetEulerAngles({90, 0, 0});  // the quad faces up
  Quad(*floor->AddComponent<MeshCollider>(), 10);
  Rigidbody* ball = s.Ball("ball", {0, 2, 0});
  s.Step(120);
  EXPECT_NEAR(0.5f, ball->transform().position().y, 0.03f);
}

TEST(Layers, MatrixAndLayerChangesDecideWhoMeets) {
  PhysicsScene s;
  BoxCollider* road = s.Box("road", {0, -0.5f, 0}, {10, 1, 10});
  road->gameObject().SetLayer(LayerMask::kPlane);
  Rigidbody* ghost = s.Ball("ghost", {-2, 1, 0});
  ghost->gameObject().SetLayer(LayerMask::kBall);
  Rigidbody* ball = s.Ball("ball", {2, 1, 0});
  s.world.IgnoreLayerCollision(LayerMask::kBall, LayerMask::kPlane);
  // Read with the layers swapped: ignoring a pair holds in both directions.
  EXPECT_TRUE(s.world.GetIgnoreLayerCollision(LayerMask::kPlane, LayerMask::kBall));
  EXPECT_EQ(0u, s.world.CollisionMask(LayerMask::kBall) & LayerMask::Of(LayerMask::kPlane));
  s.Step(60);
  EXPECT_LT(ghost->transform().position().y, -1.0f);
  EXPECT_NEAR(0.5f, ball->transform().position().y, 0.03f);
  std::vector<std::string> lines = s.Take();
  EXPECT_EQ(0, static_cast<int>(std::count(lines.begin(), lines.end(), "ghost CollisionEnter road")));

  // Moving the resting ball to the ignored layer drops it through the road.
  ball->gameObject().SetLayer(LayerMask::kBall);
  s.Step(60);
  EXPECT_LT(ball->transform().position().y, -1.0f);
  // Back on speaking terms: the ghost, put back on top, lands.
  s.world.IgnoreLayerCollision(LayerMask::kBall, LayerMask::kPlane, false);
  ghost->transform().SetPosition({-2, 1, 0});
  // The teleport keeps the velocity, and the ghost has been falling for two seconds, at nearly 20
  // units/s by now.
  ghost->SetVelocity({0, 0, 0});
  s.Step(60);
  EXPECT_NEAR(0.5f, ghost->transform().position().y, 0.03f);
}

}  // namespace
}  // namespace engine::test
