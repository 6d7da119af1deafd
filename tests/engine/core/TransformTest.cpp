/*
 * Checks the geometry of the transform tree: angle conversion, world and local positions,
 * parenting, and the layout of UI rectangles by anchors, pivot and size. Results are compared with
 * values worked out by hand, within a small tolerance. The layout tests also resize a parent and
 * expect its descendants to move without being touched themselves.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/RectTransform.hpp"

namespace engine {
namespace {

void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(EulerTest, RoundTripsAndAppliesZThenXThenY) {
  struct Case {
    Vec3 euler;
  } cases[] = {{{0, 0, 0}}, {{10, 20, 30}}, {{0, 90, 0}}, {{45, 0, 0}}, {{0, 0, 270}}, {{300, 200, 100}},
               {{80, 359, 1}}};
  for (const auto& c : cases) {
    Vec3 back = QuatToEuler(EulerToQuat(c.euler));
    // Several angle triples can describe one rotation, so rotations are compared instead of
    // angles. A quaternion and its negative turn a vector alike, hence the absolute value of the
    // dot product.
    Quat a = EulerToQuat(c.euler), b = EulerToQuat(back);
    EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, 1e-5f) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
  }
  ExpectNear(QuatToEuler(EulerToQuat({10, 20, 30})), {10, 20, 30});
  // Yaw 90 turns forward (0,0,1) to +x.
  ExpectNear(EulerToQuat({0, 90, 0}) * Vec3(0, 0, 1), {1, 0, 0});
  // With x and y, z is applied first: roll the right vector, then pitch, then yaw.
  Vec3 v = EulerToQuat({90, 90, 0}) * Vec3(0, 1, 0);
  // Pitch 90 turns (0,1,0) to (0,0,1), and yaw 90 turns that to (1,0,0). In the opposite order yaw
  // would change nothing and the result would be (0,0,1).
  ExpectNear(v, glm::angleAxis(90 * kDeg2Rad, Vec3(0, 1, 0)) * (glm::angleAxis(90 * kDeg2Rad, Vec3(1, 0, 0)) * Vec3(0, 1, 0)));
}

TEST(TransformTest, WorldQueriesFollowTheParent) {
  Engine e;
  auto* parent = GameObject::Create("p");
  auto* child = GameObject::Create("c", &parent->transform());
  parent->transform().SetLocalPosition({10, 0, 0});
  parent->transform().SetLocalEulerAngles({0, 90, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  child->transform().SetLocalPosition({0, 0, 1});
  // Scale comes first, then rotation, then translation: (0,0,1) becomes (0,0,2), then (2,0,0),
  // then (12,0,0).
  ExpectNear(child->transform().position(), {12, 0, 0});
  ExpectNear(child->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 0});
  child->transform().SetPosition({10, 4, 0});
  // The way back: (10,4,0) less the parent's position is (0,4,0), which the yaw leaves alone and
  // the scale halves.
  ExpectNear(child->transform().localPosition(), {0, 2, 0});
  uint64_t v = child->transform().version();
  parent->transform().SetLocalPosition({0, 0, 0});
  EXPECT_GT(child->transform().version(), v) << "moving a parent moves its children";
}

TEST(TransformTest, ReparentingKeepsLocalOrWorldValues) {
  Engine e;
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b");
  a->transform().SetLocalPosition({5, 0, 0});
  b->transform().SetLocalPosition({1, 1, 1});
  // With false the local (1,1,1) is kept, so the world position moves to (6,1,1); with true,
  // below, the world position is kept instead.
  b->transform().SetParent(&a->transform(), false);
  ExpectNear(b->transform().position(), {6, 1, 1});
  b->transform().SetParent(nullptr, true);
  ExpectNear(b->transform().position(), {6, 1, 1});
  // A cycle is refused.
  a->transform().SetParent(&b->transform());
  // Here b is already a's parent, so the call changes nothing and both links stay as they were.
  b->transform().SetParent(&a->transform());
  EXPECT_EQ(b->transform().parent(), nullptr);
  EXPECT_EQ(a->transform().parent(), &b->transform());
  EXPECT_EQ(b->transform().Find("a"), &a->transform());
  EXPECT_EQ(b->transform().Find("nope"), nullptr);
}

TEST(TransformTest, ChildOfInactiveParentFollowsItsActivity) {
  Engine e;
  auto* off = GameObject::Create("off");
  off->SetActive(false);
  auto* kid = GameObject::Create("kid");
  EXPECT_TRUE(kid->activeInHierarchy());
  kid->transform().SetParent(&off->transform());
  EXPECT_FALSE(kid->activeInHierarchy());
  // A search by name passes over inactive objects, and the kid is now inactive through its parent.
  EXPECT_EQ(e.scene().Find("kid"), nullptr);
  off->SetActive(true);
  EXPECT_EQ(e.scene().Find("off/kid"), kid);
}

TEST(RectTransformTest, LayoutTable) {
  Engine e;
  // The root is centred on the origin, so its edges lie at -540 and 540 across and at -960 and 960
  // up.
  RectTransform::SetRootRect({-540, -960, 1080, 1920});
  struct Case {
    const char* name;
    // The size is added to the span between the anchors. The bottom bar spans 1080 and has -40,
    // giving a width of 1040; its anchor at y -960 plus 10 puts it at -950. The top-left case
    // starts from (-540, 960) and adds (20, -30) to reach (-520, 930).
    Vec2 aMin, aMax, pivot, pos, size;
    Rect expectRect;   // local rect
    Vec2 expectLocal;  // local position within the root
  } cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {-100, -50, 200, 100}, {0, 0}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 100}, {0, -100, 100, 100}, {-520, 930}},
      {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-540, -960, 1080, 1920}, {0, 0}},
      {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 200}, {-520, 0, 1040, 200}, {0, -950}},
  };
  for (const auto& c : cases) {
    auto* go = GameObject::CreateUI(c.name);
    auto* rt = go->rectTransform();
    ASSERT_NE(rt, nullptr);
    rt->Set(c.aMin, c.aMax, c.pivot, c.pos, c.size);
    Rect r = rt->rect();
    EXPECT_NEAR(r.x, c.expectRect.x, 1e-3) << c.name;
    EXPECT_NEAR(r.y, c.expectRect.y, 1e-3) << c.name;
    EXPECT_NEAR(r.width, c.expectRect.width, 1e-3) << c.name;
    EXPECT_NEAR(r.height, c.expectRect.height, 1e-3) << c.name;
    EXPECT_NEAR(rt->localPosition().x, c.expectLocal.x, 1e-3) << c.name;
    EXPECT_NEAR(rt->localPosition().y, c.expectLocal.y, 1e-3) << c.name;
    EXPECT_NEAR(rt->anchoredPosition().x, c.pos.x, 1e-3) << c.name;
    EXPECT_NEAR(rt->anchoredPosition().y, c.pos.y, 1e-3) << c.name;
  }
}

TEST(RectTransformTest, ChildrenKeepAnchoredPositionWhenParentResizes) {
  Engine e;
  auto* panel = GameObject::CreateUI("panel");
  panel->rectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
  auto* corner = GameObject::CreateUI("corner", &panel->transform());
  corner->rectTransform()->Set({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50});
  // Half of the panel's 400 is 200, less the 10 of the anchored position. At a width of 600 the
  // same sum gives 300 - 10 = 290.
  EXPECT_NEAR(corner->transform().localPosition().x, 190, 1e-3);
  panel->rectTransform()->SetSizeDelta({600, 400});
  EXPECT_NEAR(corner->transform().localPosition().x, 290, 1e-3);
  EXPECT_NEAR(corner->rectTransform()->anchoredPosition().x, -10, 1e-3);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(RectTransformTest, GrandchildrenOfAStretchedChildKeepTheirPlaceOnResize) {
  Engine e;
  auto* canvas = GameObject::CreateUI("canvas");
  canvas->rectTransform()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  auto* panel = GameObject::CreateUI("panel", &canvas->transform());
  // The panel takes its size from the canvas, so the resize below has to pass through it to reach
  // the badge.
  panel->rectTransform()->Stretch();
  auto* badge = GameObject::CreateUI("badge", &panel->transform());
  badge->rectTransform()->Set({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {20, 20});
  canvas->rectTransform()->SetSizeDelta({1080, 1920});
  EXPECT_NEAR(badge->rectTransform()->anchoredPosition().x, -10, 1e-3);
  EXPECT_NEAR(badge->rectTransform()->anchoredPosition().y, -10, 1e-3);
  // Half of 1080 less 10 is 530, and half of 1920 less 10 is 950; before the resize both were 40.
  EXPECT_NEAR(badge->transform().localPosition().x, 530, 1e-3);
  EXPECT_NEAR(badge->transform().localPosition().y, 950, 1e-3);
}

}  // namespace
}  // namespace engine
