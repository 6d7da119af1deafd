/*
 * Runs raycasts and box overlaps against small scenes and checks which colliders they report by
 * layer mask, trigger choice, exact shape and current placement. The fixture stacks three boxes on
 * the y axis, and its tests query, move or add to them; the shape table at the end builds a new
 * scene for each case. Many queries run with no step after a change, so they pass only if the
 * world takes in new transforms, sizes, layers and active states at query time. Steps are run only
 * where a body has to move.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Scene.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/MeshCollider.hpp"
#include "tests/engine/physics/PhysicsScene.hpp"

namespace engine::test {
namespace {

// Keeps the order of the result, so comparing against a list of names also checks the order in
// which colliders are reported.
std::vector<std::string> Names(const std::vector<Collider*>& found) {
  std::vector<std::string> out;
  for (Collider* c : found) out.push_back(c->gameObject().name());
  return out;
}

// A road slab, an obstacle on it and a trigger above the obstacle, on their own layers.
class QueryTest : public ::testing::Test {
 protected:
  // The boxes span y -1 to 0 (road), 0 to 1 (block) and 2 to 3 (sensor). Block and sensor share a
  // layer, so the mask cannot separate them and only the trigger choice can.
  QueryTest() {
    road = s.Box("road", {0, -0.5f, 0}, {10, 1, 10});
    road->gameObject().SetLayer(LayerMask::kPlane);
    block = s.Box("block", {0, 0.5f, 0}, {1, 1, 1});
    block->gameObject().SetLayer(LayerMask::kShape);
    sensor = s.Box("sensor", {0, 2.5f, 0}, {2, 1, 2}, true);
    sensor->gameObject().SetLayer(LayerMask::kShape);
  }
  // gtest builds a new fixture for each test, so moving the block in one test does not affect
  // another.
  PhysicsScene s;
  BoxCollider* road;
  BoxCollider* block;
  BoxCollider* sensor;
};

TEST_F(QueryTest, RaycastFindsTheFirstHitOnTheMaskedLayers) {
  struct Case {
    const char* name;
    uint32_t mask;
    bool triggers;
    // Empty when the ray should miss; distance is then not checked.
    const char* hit;
    float distance;  // from y = 10 straight down
  };
  const Case cases[] = {
      {"everything", LayerMask::kAll, true, "sensor", 7.0f},
      {"no triggers", LayerMask::kAll, false, "block", 9.0f},
      {"road only", LayerMask::Of(LayerMask::kPlane), true, "road", 10.0f},
      {"by name", LayerMask::GetMask({"PLANE", "SHAPE"}), false, "block", 9.0f},
      {"empty layer", LayerMask::Of(LayerMask::kBall), true, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RaycastHit hit;
    // The direction has length 2 on purpose: distances must come back in world units, not in
    // multiples of the direction. The sensor's top at y = 3 is 7 away from y = 10, not 3.5.
    const bool any = s.world.Raycast({0, 10, 0}, {0, -2, 0}, hit, 100, c.mask, c.triggers);
    if (std::string(c.hit).empty()) {
      EXPECT_FALSE(any);
      continue;
    }
    // Stops here on a miss, since the checks below read the hit.
    ASSERT_TRUE(any);
    EXPECT_EQ(c.hit, hit.gameObject().name());
    EXPECT_NEAR(c.distance, hit.distance, 1e-3f);
    EXPECT_NEAR(10.0f - c.distance, hit.point.y, 1e-3f);
    EXPECT_NEAR(1.0f, hit.normal.y, 1e-4f);
    // The fixture's boxes have no Rigidbody, so a hit on them reports none.
    EXPECT_EQ(nullptr, hit.rigidbody());
  }
}

TEST_F(QueryTest, RaycastStopsAtItsLength) {
  RaycastHit hit;
  // The sensor's top is 7 below the start. A length of 6.9 ends at y = 3.1, just above it, and 7.1
  // ends at 2.9, just inside. No mask or trigger choice is passed, so this also shows that the
  // defaults let a ray hit a trigger.
  EXPECT_FALSE(s.world.Raycast({0, 10, 0}, {0, -1, 0}, hit, 6.9f));
  EXPECT_TRUE(s.world.Raycast({0, 10, 0}, {0, -1, 0}, hit, 7.1f));
  // A zero direction counts as a miss, whatever the length.
  EXPECT_FALSE(s.world.Raycast({0, 10, 0}, {0, 0, 0}, hit, 100));
}

TEST_F(QueryTest, OverlapBoxByMaskAndTriggerChoice) {
  struct Case {
    const char* name;
    Vec3 center;
    Vec3 half;
    uint32_t mask;
    bool triggers;
    std::vector<std::string> expected;  // in creation order
  };
  const uint32_t shape = LayerMask::Of(LayerMask::kShape);
  // The tall probe spans y -0.1 to 2.9 and so reaches all three boxes. The block's side is at x =
  // 0.5: the probe beside it starts at 1.0 - 0.4 = 0.6 and misses, while the touching one starts
  // at 0.9 - 0.45 = 0.45 and overlaps by 0.05.
  const Case cases[] = {
      {"all layers", {0, 1.4f, 0}, {0.6f, 1.5f, 0.6f}, LayerMask::kAll, true, {"road", "block", "sensor"}},
      {"shape layer", {0, 1.4f, 0}, {0.6f, 1.5f, 0.6f}, shape, true, {"block", "sensor"}},
      {"shape, solid only", {0, 1.4f, 0}, {0.6f, 1.5f, 0.6f}, shape, false, {"block"}},
      {"beside the block", {1.0f, 0.5f, 0}, {0.4f, 0.4f, 0.4f}, shape, true, {}},
      {"touching the block's side", {0.9f, 0.5f, 0}, {0.45f, 0.4f, 0.4f}, shape, true, {"block"}},
  };
  std::vector<Collider*> found;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same vector is passed for each case without being cleared, so the call must replace its
    // contents. The case that expects nothing runs after one that found the block and would show
    // leftovers.
    int n = s.world.OverlapBox(c.center, c.half, Quat(1, 0, 0, 0), c.mask, found, c.triggers);
    EXPECT_EQ(c.expected, Names(found));
    EXPECT_EQ(static_cast<int>(c.expected.size()), n);
  }
}

TEST_F(QueryTest, OverlapBoxTurnsWithItsRotation) {
  // A long thin box beside the block reaches it only when turned 45 degrees about y.
  const Vec3 center(1.2f, 0.5f, 1.2f), half(0.1f, 0.1f, 1.5f);
  const uint32_t shape = LayerMask::Of(LayerMask::kShape);
  // Unturned, the probe covers x 1.1 to 1.3 and passes the block's side at 0.5.
  EXPECT_TRUE(s.world.OverlapBox(center, half, Quat(1, 0, 0, 0), shape).empty());
  // Turned, its long axis points along the diagonal through the block's centre. The probe's centre
  // is about 1.70 from there and its half length is 1.5, so its end comes within 0.2 of the
  // block's centre.
  EXPECT_EQ(std::vector<std::string>{"block"},
            Names(s.world.OverlapBox(center, half, EulerToQuat({0, 45, 0}), shape)));
}

// The lane planner probes right after pieces are laid or moved, in the same frame.
TEST_F(QueryTest, QueriesSeeWhatWasMadeMovedResizedOrSwitchedThisFrame) {
  const uint32_t shape = LayerMask::Of(LayerMask::kShape);
  const Vec3 probe(5, 0.5f, 5), half(0.5f, 0.5f, 0.5f);
  BoxCollider* fresh = s.Box("fresh", probe, {1, 1, 1});
  fresh->gameObject().SetLayer(LayerMask::kShape);
  EXPECT_EQ(std::vector<std::string>{"fresh"}, Names(s.world.OverlapBox(probe, half, Quat(1, 0, 0, 0), shape)));

  block->transform().SetPosition({-5, 0.5f, -5});
  EXPECT_EQ(std::vector<std::string>{"block"},
            Names(s.world.OverlapBox({-5, 0.5f, -5}, half, Quat(1, 0, 0, 0), shape)));
  // The old place must be empty as well; finding the block at its new place alone would not show
  // that it left.
  EXPECT_TRUE(s.world.OverlapBox({0, 0.5f, 0}, {0.3f, 0.3f, 0.3f}, Quat(1, 0, 0, 0), shape).empty());

  fresh->SetSize({1, 1, 6});
  // The longer box spans z 2 to 8. The probe at 7.3 to 7.7 lies beyond the old end at 5.5, so only
  // the new size can reach it.
  EXPECT_EQ(std::vector<std::string>{"fresh"},
            Names(s.world.OverlapBox({5, 0.5f, 7.5f}, {0.2f, 0.2f, 0.2f}, Quat(1, 0, 0, 0), shape)));

  fresh->SetEnabled(false);
  EXPECT_TRUE(s.world.OverlapBox(probe, half, Quat(1, 0, 0, 0), shape).empty());
  // Switched on again before the layer changes, so the empty result below is due to the layer and
  // not to the disabled collider.
  fresh->SetEnabled(true);
  fresh->gameObject().SetLayer(LayerMask::kDefault);
  EXPECT_TRUE(s.world.OverlapBox(probe, half, Quat(1, 0, 0, 0), shape).empty());
  EXPECT_EQ(1u, s.world.OverlapBox(probe, half, Quat(1, 0, 0, 0), LayerMask::Of(LayerMask::kDefault)).size());

  RaycastHit hit;
  ASSERT_TRUE(s.world.Raycast({-5, 10, -5}, {0, -1, 0}, hit, 100, shape));
  EXPECT_EQ("block", hit.gameObject().name());
}

TEST_F(QueryTest, QueriesSeeTriggersOnBodiesWhereTheStepLeftThem) {
  Rigidbody* bot = s.Ball("bot", {20, 0, 0}, false);
  BoxCollider* vision = s.Box("vision", {20, 0, 2}, {1, 1, 1}, true, &bot->transform());
  // Only the child is put on the ball layer. The bot's own sphere keeps its layer, so the probes
  // below count the vision box alone.
  vision->gameObject().SetLayer(LayerMask::kBall);
  const uint32_t ball = LayerMask::Of(LayerMask::kBall);
  const Vec3 half(0.2f, 0.2f, 0.2f);
  EXPECT_EQ(1u, s.world.OverlapBox({20, 0, 2}, half, Quat(1, 0, 0, 0), ball).size());
  bot->SetVelocity({0, 0, 60});  // one unit a step
  // At 1/60 s a step, three steps carry the body 3 units, and the vision box goes with it from z =
  // 2 to z = 5.
  s.Step(3);
  EXPECT_TRUE(s.world.OverlapBox({20, 0, 2}, half, Quat(1, 0, 0, 0), ball).empty());
  EXPECT_EQ(std::vector<std::string>{"vision"}, Names(s.world.OverlapBox({20, 0, 5}, half, Quat(1, 0, 0, 0), ball)));
}

// A child collider built on an inactive object (a pooled bot's vision box) has never been in the
// world: queries miss it until it is switched on, and from then it rides its moving body.
TEST_F(QueryTest, AColliderBuiltInactiveJoinsOnlyWhenSwitchedOn) {
  Rigidbody* bot = s.Ball("bot", {20, 0, 0}, false);
  GameObject* eye = s.Object("vision", {20, 0, 2}, &bot->transform());
  // Must come before AddComponent, so that the collider is never active while it is being set up.
  eye->SetActive(false);
  auto* vision = eye->AddComponent<BoxCollider>();
  vision->SetTrigger(true);
  eye->SetLayer(LayerMask::kBall);
  const uint32_t ball = LayerMask::Of(LayerMask::kBall);
  const Vec3 half(0.2f, 0.2f, 0.2f);
  bot->SetVelocity({0, 0, 60});  // one unit a step
  s.Step(2);
  // After two steps the bot is at z = 2 and its child at z = 4. The probe is where the box would
  // be, so the miss comes from its being inactive and not from a wrong place.
  EXPECT_TRUE(s.world.OverlapBox({20, 0, 4}, half, Quat(1, 0, 0, 0), ball).empty());
  EXPECT_EQ(nullptr, vision->attachedRigidbody());

  eye->SetActive(true);
  // No step runs in between: activation alone attaches the collider to its body.
  EXPECT_EQ(bot, vision->attachedRigidbody());
  EXPECT_EQ(std::vector<std::string>{"vision"}, Names(s.world.OverlapBox({20, 0, 4}, half, Quat(1, 0, 0, 0), ball)));
  // Three more steps take the vision box from z = 4 to z = 7, so the old place must be empty.
  s.Step(3);
  EXPECT_TRUE(s.world.OverlapBox({20, 0, 4}, half, Quat(1, 0, 0, 0), ball).empty());
  EXPECT_EQ(std::vector<std::string>{"vision"}, Names(s.world.OverlapBox({20, 0, 7}, half, Quat(1, 0, 0, 0), ball)));
}

// A body's colliders are one shape in Bullet, but queries tell them apart by collider and layer.
TEST_F(QueryTest, QueriesNameTheChildColliderOfABody) {
  GameObject* cart = s.Object("cart", {0, 6, 0});
  auto* rb = cart->AddComponent<Rigidbody>();
  // Kinematic, so gravity would not pull the cart away from the heights probed here.
  rb->SetKinematic(true);
  BoxCollider* front = s.Box("front", {0, 6, 2}, {1, 1, 1}, false, &cart->transform());
  front->gameObject().SetLayer(LayerMask::kShape);
  BoxCollider* back = s.Box("back", {0, 6, -2}, {1, 1, 1}, false, &cart->transform());
  back->gameObject().SetLayer(LayerMask::kBall);
  RaycastHit hit;
  ASSERT_TRUE(s.world.Raycast({0, 6, 10}, {0, 0, -1}, hit, 100, LayerMask::kAll));
  EXPECT_EQ(front, hit.collider);
  EXPECT_EQ(rb, hit.rigidbody());
  // The mask must apply to each child and not to the whole body: the ray passes through front,
  // which is on another layer, and meets back's near face at z = -1.5, a distance of 11.5.
  ASSERT_TRUE(s.world.Raycast({0, 6, 10}, {0, 0, -1}, hit, 100, LayerMask::Of(LayerMask::kBall)));
  EXPECT_EQ(back, hit.collider);
  EXPECT_NEAR(11.5f, hit.distance, 1e-3f);
  EXPECT_EQ(std::vector<std::string>{"back"},
            Names(s.world.OverlapBox({0, 6, -2}, {3, 0.2f, 0.2f}, Quat(1, 0, 0, 0), LayerMask::kAll)));
  // Moving a child within its body moves it for queries too.
  back->transform().SetLocalPosition({0, 0, -4});
  // The cart is at z = 0, so back now spans z -4.5 to -3.5 and the probe around -2 finds nothing.
  EXPECT_TRUE(s.world.OverlapBox({0, 6, -2}, {3, 0.2f, 0.2f}, Quat(1, 0, 0, 0), LayerMask::kAll).empty());
  EXPECT_EQ(std::vector<std::string>{"back"},
            Names(s.world.OverlapBox({0, 6, -4}, {3, 0.2f, 0.2f}, Quat(1, 0, 0, 0), LayerMask::kAll)));
}

// Probes that reach into a shape's bounds but miss the shape itself must find nothing.
TEST(OverlapExactness, EachShapeKind) {
  struct Probe {
    Vec3 center;
    // Half the edge of a cube-shaped probe.
    float half;
    bool hits;
  };
  struct Case {
    const char* name;
    std::function<void(GameObject&)> build;
    std::vector<Probe> probes;
  };
  // For the sphere of radius 0.5, a probe at x = 0.75 with half 0.3 starts at 0.45 and hits, and
  // one at 0.85 starts at 0.55 and misses. The diagonal probe's nearest corner (0.4, 0.4) is
  // inside the bounds but about 0.57 from the centre, so a test of bounds alone would wrongly
  // report it.
  const Case cases[] = {
      {"sphere", [](GameObject& g) { g.AddComponent<SphereCollider>(); },
       {{{0.75f, 0, 0}, 0.3f, true}, {{0.85f, 0, 0}, 0.3f, false}, {{0.6f, 0.6f, 0}, 0.2f, false}}},
      {"box turned 45 degrees", [](GameObject& g) {
         g.AddComponent<BoxCollider>();
         // Turned, the box's corner reaches x = 0.71 and its face follows x + z = 0.71. The probe
         // at (0.5, 0.1) is inside; the one at (0.6, 0.2) is within the bounds but beyond the
         // face.
         g.transform().SetEulerAngles({0, 45, 0});
       },
       {{{0.5f, 0, 0.1f}, 0.02f, true}, {{0.6f, 0, 0.2f}, 0.02f, false}}},
      {"upright capsule", [](GameObject& g) { g.AddComponent<CapsuleCollider>(); },
       {{{0, 1.1f, 0}, 0.2f, true}, {{0, 1.35f, 0}, 0.2f, false}, {{0.45f, 0.95f, 0.45f}, 0.05f, false}}},
      {"mesh quad", [](GameObject& g) {
         // Two triangles sharing a diagonal form a flat square at z = 0. A probe of half 0.1
         // centred at z = 0.05 crosses it, and one at 0.15 stops 0.05 short.
         g.AddComponent<MeshCollider>()->SetMesh({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}}, {0, 1, 2, 0, 2, 3});
       },
       {{{0, 0, 0.05f}, 0.1f, true}, {{0, 0, 0.15f}, 0.1f, false}, {{1.2f, 0, 0}, 0.1f, false}}},
      {"sphere on a kinematic body", [](GameObject& g) {
         g.AddComponent<SphereCollider>();
         // Repeats two of the sphere probes with the collider belonging to a body, which must not
         // change the answers.
         g.AddComponent<Rigidbody>()->SetKinematic(true);
       },
       {{{0.75f, 0, 0}, 0.3f, true}, {{0.6f, 0.6f, 0}, 0.2f, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A scene per case, since every shape is built at the origin and would otherwise overlap the
    // earlier ones.
    PhysicsScene s;
    c.build(*s.Object("shape", {0, 0, 0}));
    for (const Probe& p : c.probes) {
      SCOPED_TRACE(testing::Message() << p.center.x << " " << p.center.y << " " << p.center.z);
      EXPECT_EQ(p.hits, !s.world.OverlapBox(p.center, Vec3(p.half), Quat(1, 0, 0, 0)).empty());
    }
  }
}

}  // namespace
}  // namespace engine::test
