// Which widget gets which pointer event: topmost target, nesting, groups, masks, no hover.
#include <gtest/gtest.h>

#include "UiTestScene.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Mask.hpp"

namespace engine::test {
namespace {

using Log = std::vector<std::string>;

// Two overlapping buttons, B drawn over A, and a label child of A with no handler of its own.
//   A: 300x300 centred at (440, 960)   B: 300x300 centred at (640, 960)   label: on A's left part
struct Overlap {
  UiTestScene s;
  Log log;
  GameObject* a = s.ImageNode("A", nullptr, {-100, 0}, {300, 300});
  GameObject* b = s.ImageNode("B", nullptr, {100, 0}, {300, 300});
  GameObject* label = s.ImageNode("label", &a->transform(), {-100, 0}, {80, 80});
  Overlap() {
    a->AddComponent<EventRecorder>(&log);
    b->AddComponent<EventRecorder>(&log);
  }
  static constexpr Vec2 kOnlyA{340, 960};
  static constexpr Vec2 kBoth{540, 960};
  static constexpr Vec2 kOnlyB{740, 960};
  static constexpr Vec2 kLabel{340, 960};
  static constexpr Vec2 kNothing{100, 100};
};

struct TapCase {
  const char* name;
  Vec2 at;
  Log expected;
};

TEST(UiPointerRouting, TapGoesToTheTopmostTargetOrItsNearestHandler) {
  const TapCase cases[] = {
      {"only A", {300, 1050}, {"A:Enter", "A:Down", "A:Up", "A:Click", "A:Exit"}},
      {"overlap: B is drawn later", Overlap::kBoth, {"B:Enter", "B:Down", "B:Up", "B:Click", "B:Exit"}},
      {"label child routes to A", Overlap::kLabel, {"A:Enter", "A:Down", "A:Up", "A:Click", "A:Exit"}},
      {"empty screen", Overlap::kNothing, {}},
  };
  for (const TapCase& c : cases) {
    Overlap o;
    o.s.Down(c.at);
    o.s.Up(c.at);
    EXPECT_EQ(o.log, c.expected) << c.name;
  }
}

TEST(UiPointerRouting, ChildDrawnOverAnotherHandlerStillTakesThePress) {
  // The label is A's child but B is a later sibling of A: B covers the label where they meet.
  Overlap o;
  o.label->rectTransform()->SetAnchoredPosition(Vec2(100, 0));  // now under B too, at (540, 960)
  o.s.Down(Overlap::kBoth);
  EXPECT_EQ(o.log, (Log{"B:Enter", "B:Down"}));
  o.s.Up(Overlap::kBoth);
}

TEST(UiPointerRouting, SlidingTheFingerExitsAndEntersButOnlyThePressedOneClicks) {
  Overlap o;
  o.s.Down(Overlap::kOnlyA);
  o.s.Move(Overlap::kOnlyA + Vec2(0, 5));  // still on A: nothing new
  o.s.Move(Overlap::kOnlyB);
  o.s.Up(Overlap::kOnlyB);
  EXPECT_EQ(o.log, (Log{"A:Enter", "A:Down", "A:Exit", "B:Enter", "A:Up", "B:Exit"}));

  o.log.clear();
  o.s.Down(Overlap::kOnlyA);
  o.s.Move(Overlap::kNothing);
  o.s.Move(Overlap::kOnlyA);  // back on the pressed one: the click counts again
  o.s.Up(Overlap::kOnlyA);
  EXPECT_EQ(o.log, (Log{"A:Enter", "A:Down", "A:Exit", "A:Enter", "A:Up", "A:Click", "A:Exit"}));
}

TEST(UiPointerRouting, NoHoverWithoutAPress) {
  Overlap o;
  o.s.Move(Overlap::kOnlyA);
  o.s.Move(Overlap::kOnlyB);
  o.s.Up(Overlap::kOnlyB);
  o.s.Frame();
  EXPECT_TRUE(o.log.empty());
  EXPECT_FALSE(o.s.ui->pointerHeld());
}

TEST(UiPointerRouting, HeldFingerRepeatsMoveEveryPhysicsStepUntilReleased) {
  Overlap o;
  o.s.input->Push(PointerAction::Down, Overlap::kOnlyA);
  o.s.Frame();  // routed at the frame's start, then the frame's one physics step repeats it
  EXPECT_EQ(o.log, (Log{"A:Enter", "A:Down", "A:Move"}));
  o.s.Frame();
  o.s.Frame();
  EXPECT_EQ(std::count(o.log.begin(), o.log.end(), "A:Move"), 3);

  // Three physics steps in one long frame: three repeats, carrying where the finger is now.
  o.log.clear();
  o.s.input->Push(PointerAction::Move, Overlap::kOnlyA + Vec2(-30, 10));
  o.s.engine->Frame(3 * Time::kFixedDeltaTime);
  EXPECT_EQ(o.log, (Log{"A:Move", "A:Move", "A:Move"}));
  auto* rec = o.a->GetComponent<EventRecorder>();
  EXPECT_EQ(rec->lastMove.position, Overlap::kOnlyA + Vec2(-30, 10));
  EXPECT_EQ(rec->lastMove.pressPosition, Overlap::kOnlyA);

  // Repeats follow the pressed widget even when the finger slid off it, and stop on release.
  o.log.clear();
  o.s.input->Push(PointerAction::Move, Overlap::kNothing);
  o.s.Frame();
  EXPECT_EQ(o.log, (Log{"A:Exit", "A:Move"}));
  o.log.clear();
  o.s.input->Push(PointerAction::Up, Overlap::kNothing);
  o.s.Frame();
  o.s.Frame();
  EXPECT_EQ(o.log, (Log{"A:Up"}));
}

TEST(UiPointerRouting, GroupsThatPassTheFingerThroughOrSwallowIt) {
  struct Case {
    const char* name;
    bool blocksRaycasts, interactable;
    Log expected;
  };
  const Case cases[] = {
      {"plain group", true, true, {"B:Enter", "B:Down", "B:Up", "B:Click", "B:Exit"}},
      {"not blocking: A below gets it", false, true, {"A:Enter", "A:Down", "A:Up", "A:Click", "A:Exit"}},
      {"not interactable: nobody gets it", true, false, {}},
      {"neither: A below gets it", false, false, {"A:Enter", "A:Down", "A:Up", "A:Click", "A:Exit"}},
  };
  for (const Case& c : cases) {
    Overlap o;
    // The group sits on a parent of B, so it must act on the whole subtree.
    GameObject* holder = o.s.Node("holder", nullptr, {0, 0}, {1080, 1920});
    o.b->transform().SetParent(&holder->transform());
    auto* g = holder->AddComponent<CanvasGroup>();
    g->blocksRaycasts = c.blocksRaycasts;
    g->interactable = c.interactable;
    o.s.Down(Overlap::kBoth);
    o.s.Up(Overlap::kBoth);
    EXPECT_EQ(o.log, c.expected) << c.name;
  }
}

TEST(UiPointerRouting, TargetsThatDoNotCatchTheFinger) {
  struct Case {
    const char* name;
    void (*change)(Overlap&);
  };
  const Case cases[] = {
      {"raycastTarget off", [](Overlap& o) { o.b->GetComponent<Image>()->raycastTarget = false; }},
      {"image disabled", [](Overlap& o) { o.b->GetComponent<Image>()->SetEnabled(false); }},
      {"object inactive", [](Overlap& o) { o.b->SetActive(false); }},
      {"scaled to nothing", [](Overlap& o) { o.b->transform().SetLocalScale({0, 0, 1}); }},
      {"disabled group ignored", [](Overlap& o) {
         auto* g = o.a->AddComponent<CanvasGroup>();
         g->interactable = false;
         g->SetEnabled(false);
         o.b->GetComponent<Image>()->raycastTarget = false;
       }},
  };
  for (const Case& c : cases) {
    Overlap o;
    c.change(o);
    o.s.Down(Overlap::kBoth);
    o.s.Up(Overlap::kBoth);
    EXPECT_EQ(o.log, (Log{"A:Enter", "A:Down", "A:Up", "A:Click", "A:Exit"})) << c.name;
  }
}

TEST(UiPointerRouting, DisabledHandlerMakesTheTargetFallThroughToItsParent) {
  Overlap o;
  GameObject* inner = o.s.ImageNode("inner", &o.a->transform(), {0, 0}, {100, 100});
  auto* rec = inner->AddComponent<EventRecorder>(&o.log);
  rec->SetEnabled(false);
  o.s.Down({440, 960});
  o.s.Up({440, 960});
  EXPECT_EQ(o.log, (Log{"A:Enter", "A:Down", "A:Up", "A:Click", "A:Exit"}));
}

TEST(UiPointerRouting, MaskClipsWhereChildrenCatchTheFinger) {
  UiTestScene s;
  Log log;
  GameObject* back = s.ImageNode("back", nullptr, {0, 0}, {1080, 1920});
  back->AddComponent<EventRecorder>(&log);
  GameObject* window = s.Node("window", nullptr, {0, 0}, {200, 200});
  window->AddComponent<Mask>();
  GameObject* big = s.ImageNode("big", &window->transform(), {0, 0}, {600, 600});
  big->AddComponent<EventRecorder>(&log);

  s.Down({540, 960});  // inside the window
  s.Up({540, 960});
  s.Down({540, 1200});  // on the big child, but outside the window: the background gets it
  s.Up({540, 1200});
  EXPECT_EQ(log, (Log{"big:Enter", "big:Down", "big:Up", "big:Click", "big:Exit", "back:Enter", "back:Down",
                      "back:Up", "back:Click", "back:Exit"}));
}

// A widget that hides itself when pressed, as a screen's close button does.
class HideOnDown : public Behaviour, public PointerHandler {
 public:
  int ups = 0, clicks = 0;
  void OnPointerDown(const PointerEventData&) override { gameObject().SetActive(false); }
  void OnPointerUp(const PointerEventData&) override { ++ups; }
  void OnPointerClick(const PointerEventData&) override { ++clicks; }
};

TEST(UiPointerRouting, HandlerDeactivatedDuringThePressGetsNothingMore) {
  UiTestScene s;
  GameObject* go = s.ImageNode("close", nullptr, {0, 0}, {200, 200});
  auto* h = go->AddComponent<HideOnDown>();
  s.Down({540, 960});
  s.Frame();
  s.Up({540, 960});
  EXPECT_EQ(h->ups, 0);
  EXPECT_EQ(h->clicks, 0);
  EXPECT_FALSE(s.ui->pointerHeld());
}

TEST(UiPointerRouting, HandlerDestroyedWhileHeldIsForgotten) {
  Overlap o;
  o.s.Down(Overlap::kOnlyA);
  o.s.engine->scene().Destroy(o.a);
  o.s.Frame();  // deleted at the end of this frame
  o.s.Frame();
  o.s.Up(Overlap::kOnlyA);
  EXPECT_EQ(o.log, (Log{"A:Enter", "A:Down", "A:Move"}));
}

TEST(UiPointerRouting, SecondDownWithoutUpReleasesTheFirstPress) {
  Overlap o;
  o.s.Down(Overlap::kOnlyA);
  o.s.Down(Overlap::kOnlyB);
  EXPECT_EQ(o.log, (Log{"A:Enter", "A:Down", "A:Up", "A:Click", "A:Exit", "B:Enter", "B:Down"}));
}

}  // namespace
}  // namespace engine::test
