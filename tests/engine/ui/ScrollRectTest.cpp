// The vertical scroll view: dragging, the clamped and elastic ends, flings, normalized position.
#include <gtest/gtest.h>

#include "UiTestScene.hpp"
#include "engine/ui/Mask.hpp"
#include "engine/ui/ScrollRect.hpp"

namespace engine::test {
namespace {

// A 400-high viewport centred on the screen (y 760..1160) holding a 1000-high list pinned to its
// top, as the store's cell list is: content y 0 shows the top, 600 the bottom.
struct ListScene {
  UiTestScene s;
  std::vector<std::string> log;
  GameObject* view = s.ImageNode("view", nullptr, {0, 0}, {600, 400});
  GameObject* list = GameObject::CreateUI("list", &view->transform());
  ScrollRect* scroll = view->AddComponent<ScrollRect>();
  ListScene(ScrollMovement movement = ScrollMovement::Clamped) {
    view->AddComponent<Mask>();
    list->rectTransform()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
    scroll->content = list->rectTransform();
    scroll->movementType = movement;
  }
  float y() const { return list->rectTransform()->anchoredPosition().y; }
  // A drag from `from` by `dy`, in `steps` frames, released unless asked not to.
  void Drag(Vec2 from, float dy, int steps, bool release = true) {
    s.Down(from);
    s.Frame();
    for (int i = 1; i <= steps; ++i) {
      s.Move(from + Vec2(0, dy * float(i) / float(steps)));
      s.Frame();
    }
    if (release) s.Up(from + Vec2(0, dy));
  }
};

constexpr Vec2 kInView{540, 900};

TEST(UiScrollRect, FollowsTheFingerInsideTheRange) {
  ListScene l;
  l.scroll->inertia = false;
  l.Drag(kInView, 250, 5);
  EXPECT_NEAR(l.y(), 250, 1e-3f);
  l.s.Frame();
  EXPECT_NEAR(l.y(), 250, 1e-3f);
  EXPECT_NEAR(l.scroll->normalizedPosition(), 1 - 250.0f / 600.0f, 1e-4f);
}

TEST(UiScrollRect, ClampedStopsAtBothEnds) {
  const struct {
    const char* name;
    float start, drag, expected;
  } cases[] = {
      {"past the top", 0, -300, 0},
      {"past the bottom", 400, 500, 600},
      {"exactly to the bottom", 100, 500, 600},
  };
  for (const auto& c : cases) {
    ListScene l;
    l.scroll->inertia = false;
    l.list->rectTransform()->SetAnchoredPosition(Vec2(0, c.start));
    l.Drag(kInView, c.drag, 4);
    EXPECT_NEAR(l.y(), c.expected, 1e-3f) << c.name;
  }
}

TEST(UiScrollRect, ElasticOvershootsWithResistanceThenSpringsBack) {
  ListScene l(ScrollMovement::Elastic);
  l.scroll->inertia = false;
  l.Drag(kInView, -300, 6, /*release=*/false);
  const float pulled = l.y();
  EXPECT_LT(pulled, 0);      // past the top
  EXPECT_GT(pulled, -300);   // but less than the finger went
  EXPECT_NEAR(pulled, -ScrollRubberDelta(300, 400), 1e-2f);
  l.s.Frame();
  EXPECT_NEAR(l.y(), pulled, 1e-3f);  // held: stays pulled

  l.s.Up(kInView + Vec2(0, -300));
  float previous = l.y();
  for (int i = 0; i < 60; ++i) {
    l.s.Frame();
    EXPECT_GE(l.y(), previous - 1e-4f);  // only ever back toward the end, never past it
    EXPECT_LE(l.y(), 1e-4f);
    previous = l.y();
  }
  EXPECT_NEAR(l.y(), 0, 0.5f);
  EXPECT_EQ(l.scroll->velocity(), 0);
}

TEST(UiScrollRect, FlingKeepsMovingAndSlowsDown) {
  ListScene l(ScrollMovement::Elastic);
  l.Drag(kInView, 200, 4);  // 50 per frame: a quick flick
  const float released = l.y();
  EXPECT_GT(l.scroll->velocity(), 0);
  l.s.Frame();
  const float step1 = l.y() - released;
  for (int i = 0; i < 5; ++i) l.s.Frame();
  const float before = l.y();
  l.s.Frame();
  const float step2 = l.y() - before;
  EXPECT_GT(step1, 0);
  EXPECT_GT(step2, 0);
  EXPECT_LT(step2, step1);
  l.scroll->StopMovement();
  const float stopped = l.y();
  l.s.Frame();
  EXPECT_EQ(l.y(), stopped);
}

TEST(UiScrollRect, NormalizedPositionRoundTripsAndShortContentDoesNotMove) {
  ListScene l;
  l.scroll->SetNormalizedPosition(0);
  EXPECT_NEAR(l.y(), 600, 1e-3f);
  l.scroll->SetNormalizedPosition(0.25f);
  EXPECT_NEAR(l.y(), 450, 1e-3f);
  EXPECT_NEAR(l.scroll->normalizedPosition(), 0.25f, 1e-4f);
  l.scroll->SetNormalizedPosition(7);
  EXPECT_NEAR(l.y(), 0, 1e-3f);

  // A list shorter than the view rests at its top and cannot be dragged off it (clamped).
  l.list->rectTransform()->SetSizeDelta({0, 300});
  l.scroll->inertia = false;
  l.Drag(kInView, 150, 3);
  EXPECT_NEAR(l.y(), 0, 1e-3f);
  l.scroll->SetNormalizedPosition(0.5f);
  EXPECT_NEAR(l.y(), 0, 1e-3f);
}

TEST(UiScrollRect, DisabledItNeitherDragsNorMovesTheContent) {
  ListScene l(ScrollMovement::Elastic);
  l.scroll->SetEnabled(false);
  l.list->rectTransform()->SetAnchoredPosition(Vec2(0, -200));  // a tween may put it anywhere
  l.Drag(kInView, 100, 3);
  for (int i = 0; i < 10; ++i) l.s.Frame();
  EXPECT_NEAR(l.y(), -200, 1e-3f);
  l.scroll->SetEnabled(true);
  for (int i = 0; i < 60; ++i) l.s.Frame();
  EXPECT_NEAR(l.y(), 0, 0.5f);
}

TEST(UiScrollRect, DragTakesTheFingerFromACellWithoutAClick) {
  ListScene l;
  l.scroll->inertia = false;
  GameObject* cell = l.s.ImageNode("cell", &l.list->transform(), {0, -100}, {500, 150});
  cell->rectTransform()->Set({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -100}, {500, 150});
  cell->AddComponent<EventRecorder>(&l.log);
  const Vec2 onCell{540, 1060};

  // A tap on the cell is a click.
  l.s.Down(onCell);
  l.s.Up(onCell);
  EXPECT_EQ(l.log, (std::vector<std::string>{"cell:Enter", "cell:Down", "cell:Up", "cell:Click", "cell:Exit"}));
  EXPECT_EQ(l.y(), 0);

  // A small wobble stays a press; past the threshold the list takes over.
  l.log.clear();
  l.s.Down(onCell);
  l.s.Move(onCell + Vec2(0, 10));
  EXPECT_EQ(l.y(), 0);
  l.s.Move(onCell + Vec2(0, 60));
  EXPECT_NEAR(l.y(), 60, 1e-3f);
  l.s.Frame();
  l.s.Up(onCell + Vec2(0, 60));
  EXPECT_EQ(l.log, (std::vector<std::string>{"cell:Enter", "cell:Down", "cell:Up", "cell:Exit"}));
}

}  // namespace
}  // namespace engine::test
