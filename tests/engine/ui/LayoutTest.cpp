// Where nodes land on the virtual screen: anchors, pivots, stretching, nesting, parent resizes.
#include <gtest/gtest.h>

#include "UiTestScene.hpp"

namespace engine::test {
namespace {

// Compares within 0.001, as the edges come from float arithmetic. The label goes into each
// message, since the failing line is the same for every caller.
void ExpectRect(const Rect& r, float x, float y, float w, float h, const std::string& what) {
  EXPECT_NEAR(r.x, x, 1e-3f) << what;
  EXPECT_NEAR(r.y, y, 1e-3f) << what;
  EXPECT_NEAR(r.width, w, 1e-3f) << what;
  EXPECT_NEAR(r.height, h, 1e-3f) << what;
}

TEST(UiLayout, CanvasCoversTheVirtualScreenWithOriginBottomLeft) {
  UiTestScene s;
  ExpectRect(CanvasBounds(*s.canvas->rectTransform()), 0, 0, 1080, 1920, "canvas");
}

// One placement and its outcome. Size is the anchor span times the parent's size plus sizeDelta,
// and pos moves the pivot from its matching point between the anchors. For "top bar", the pivot is
// at 1920 - 100 = 1820 and the height is 0 + 200, so the bottom lies at 1620.
struct AnchorCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, pos, sizeDelta;
  Rect expected;  // on the virtual screen
};

TEST(UiLayout, AnchorsPivotAndPositionPlaceANodeOnTheCanvas) {
  const AnchorCase cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
      {"centre, offset", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -40}, {100, 50}, {520, 895, 100, 50}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 1850, 100, 50}},
      {"pivot top-left at centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 100}, {540, 860, 100, 100}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 1040, 1880}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {0, 200}, {0, 1620, 1080, 200}},
      {"left column, half height", {0, 0.25f}, {0, 0.75f}, {0, 0.5f}, {0, 0}, {300, 0}, {0, 480, 300, 960}},
  };
  for (const AnchorCase& c : cases) {
    // A new scene for each case keeps earlier nodes from affecting the result.
    UiTestScene s;
    GameObject* go = GameObject::CreateUI(c.name, &s.canvas->transform());
    go->rectTransform()->Set(c.anchorMin, c.anchorMax, c.pivot, c.pos, c.sizeDelta);
    const Rect e = c.expected;
    ExpectRect(CanvasBounds(*go->rectTransform()), e.x, e.y, e.width, e.height, c.name);
  }
}

// A panel at the bottom left with a stretched inset child and a child pinned to its top-right.
struct NestedPanel {
  // Members are initialised in the order they are declared, and each initialiser uses earlier
  // ones: the panel needs the scene, and both children need the panel. Keep this order.
  UiTestScene s;
  GameObject* panel = s.Node("panel", nullptr, {100, 100}, {200, 200}, {0, 0}, {0, 0});
  GameObject* inset = GameObject::CreateUI("inset", &panel->transform());
  GameObject* badge = GameObject::CreateUI("badge", &panel->transform());
  NestedPanel() {
    // A sizeDelta of -20 around a centred pivot leaves a margin of 10 on each side, so in the 200
    // x 200 panel at (100, 100) the inset is 180 x 180 at (110, 110).
    inset->rectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    badge->rectTransform()->Set({1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50});
  }
};

TEST(UiLayout, ChildrenLayOutInsideTheirParent) {
  NestedPanel n;
  ExpectRect(CanvasBounds(*n.inset->rectTransform()), 110, 110, 180, 180, "inset");
  ExpectRect(CanvasBounds(*n.badge->rectTransform()), 250, 250, 50, 50, "badge");
}

TEST(UiLayout, ResizingAParentKeepsChildrenOnTheirAnchors) {
  NestedPanel n;
  // The panel's pivot is its bottom-left corner, so it grows up and to the right, and its
  // top-right corner moves from (300, 300) to (500, 400). The 50 x 50 badge follows to (450, 350).
  n.panel->rectTransform()->SetSizeDelta({400, 300});
  ExpectRect(CanvasBounds(*n.inset->rectTransform()), 110, 110, 380, 280, "inset");
  ExpectRect(CanvasBounds(*n.badge->rectTransform()), 450, 350, 50, 50, "badge");
  // The badge moved on screen because its anchor did. Its own offset from that anchor must stay
  // untouched.
  EXPECT_EQ(n.badge->rectTransform()->anchoredPosition(), Vec3(0, 0, 0));
}

TEST(UiLayout, ParentScaleAndMoveCarryTheChildren) {
  NestedPanel n;
  n.panel->transform().SetLocalScale({2, 2, 1});  // about its pivot, the bottom-left corner
  // The panel's top-right corner is now at 100 + 200 * 2 = 500 and the badge doubles to 100, so it
  // starts at 400.
  ExpectRect(CanvasBounds(*n.badge->rectTransform()), 400, 400, 100, 100, "scaled badge");
  n.panel->rectTransform()->SetAnchoredPosition(Vec2(0, 0));
  // Scale applies to offsets as well as sizes: the margin of 10 becomes 20, and 180 becomes 360.
  ExpectRect(CanvasBounds(*n.inset->rectTransform()), 20, 20, 360, 360, "moved inset");
}

}  // namespace
}  // namespace engine::test
