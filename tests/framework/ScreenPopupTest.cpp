/*
 * Checks showing and hiding of screens and popups with a panel that logs its hooks, so the exact
 * order of calls can be compared. Without animation CustomShow and CustomHide return false and the
 * base class does the work at once. With it they start a half-second sequence and return true, and
 * the panel itself reports the end through OnShow or OnHide. Callbacks given to Show, Hide and
 * Toogle write into the same log.
 */
#include "FrameworkFixture.hpp"
#include "framework/Popup.hpp"
#include "framework/Screen.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Scale.hpp"

namespace Quib::test {
namespace {

using Log = std::vector<std::string>;

// Writes what it sees; with `animate` it plays a 0.5 s entrance and exit itself.
template <class BaseT>
class Panel : public BaseT {
 public:
  // The hooks use this pointer without a check, so it must be set before the panel is first shown.
  Log* log = nullptr;
  bool animate = false;

  bool CustomShow() override {
    log->push_back("customShow");
    if (!animate) return false;
    // Creation comes before the sequence, so the panel is live while its entrance plays and the
    // log has create before the show callback.
    this->Create(true);
    // The name is what GetTween looks up to find out whether an entrance is still running.
    this->Sequence({Scale(this, 0.5, 1), Finish(this, [this] { this->OnShow(); }), Name(this, "tween.show")});
    return true;
  }
  bool CustomHide() override {
    log->push_back("customHide");
    if (!animate) return false;
    this->Sequence({Scale(this, 0.5, 0.1), Finish(this, [this] {
                      // Release first, then OnHide: the hide callback must find the panel already
                      // released.
                      this->Destroy(true);
                      this->OnHide();
                    }),
                    Name(this, "tween.hide")});
    return true;
  }
  void OnCreate() override {
    BaseT::OnCreate();
    log->push_back("create");
  }
  void OnRelease() override { log->push_back("release"); }
};

using ScreenPanel = Panel<Screens::Screen>;
using PopupPanel = Panel<Popups::Popup>;

class ScreenPopupTest : public FrameworkTest {
 protected:
  // Outlives the engine: panels still write their release when the scene is unloaded.
  static Log& SharedLog() {
    static Log shared;
    return shared;
  }
  // The log is static and shared by the tests, so each one starts by emptying it.
  ScreenPopupTest() { SharedLog().clear(); }
  Log& log = SharedLog();
  template <class T>
  T* MakePanel(bool animate = false) {
    auto* go = engine::GameObject::Create("panel");
    // The object stays inactive until Show, so no hook can run before the log pointer is set.
    go->SetActive(false);
    T* panel = go->AddComponent<T>();
    panel->log = &log;
    panel->animate = animate;
    return panel;
  }
  // The text is captured by value because the callback may run many frames after this call has
  // returned.
  std::function<void()> Mark(const std::string& s) {
    return [this, s] { log.push_back(s); };
  }
};

TEST_F(ScreenPopupTest, ShowOnAShownScreenRunsTheCallbackAtOnce) {
  auto* screen = MakePanel<ScreenPanel>();
  screen->Show(Mark("first"));
  EXPECT_EQ(log, (Log{"customShow", "create", "first"}));
  EXPECT_TRUE(screen->gameObject().activeSelf());
  log.clear();
  screen->Show(Mark("second"));
  EXPECT_EQ(log, (Log{"second"}));
}

TEST_F(ScreenPopupTest, ShowOnAShownPopupNeverRunsTheCallback) {
  auto* popup = MakePanel<PopupPanel>();
  popup->Show(Mark("first"));
  log.clear();
  popup->Show(Mark("second"));
  EXPECT_TRUE(log.empty());
  // The callback is dropped and not stored; a stored one would fire at some later show.
  EXPECT_FALSE(popup->showAction);
  popup->Hide(Mark("hidden"));
  log.clear();
  popup->Hide(Mark("again"));
  EXPECT_TRUE(log.empty());
}

TEST_F(ScreenPopupTest, HideOnAHiddenScreenRunsTheCallbackAtOnce) {
  auto* screen = MakePanel<ScreenPanel>();
  screen->Hide(Mark("done"));
  EXPECT_EQ(log, (Log{"done"}));
}

TEST_F(ScreenPopupTest, PlainHideReleasesTheScreenBeforeTheCallback) {
  auto* screen = MakePanel<ScreenPanel>();
  screen->Show();
  log.clear();
  screen->Hide(Mark("done"));
  EXPECT_EQ(log, (Log{"customHide", "release", "done"}));
  EXPECT_FALSE(screen->gameObject().activeSelf());
}

TEST_F(ScreenPopupTest, ShowDuringTheEntranceIsIgnoredAndItsCallbackLost) {
  auto* screen = MakePanel<ScreenPanel>(true);
  screen->Show(Mark("first"));
  Step();
  // The entrance created the screen; take that flag away for a moment to reach the guard.
  screen->states.create = false;
  ASSERT_TRUE(screen->GetTween("tween.show").has_value());
  screen->Show(Mark("second"));
  // The flag is restored before time moves on, so the rest of the entrance runs on a screen in its
  // normal state.
  screen->states.create = true;
  Run(0.6);
  EXPECT_EQ(log, (Log{"customShow", "create", "first"}));
}

TEST_F(ScreenPopupTest, AnimatedHideRunsTheCallbackWhenTheExitEnds) {
  auto* screen = MakePanel<ScreenPanel>(true);
  screen->Show();
  Run(0.6);
  log.clear();
  screen->Hide(Mark("done"));
  Run(0.2);
  // Only 0.2 s of the 0.5 s exit have passed, so the screen must still be visible and its callback
  // must not have run.
  EXPECT_TRUE(screen->gameObject().activeSelf());
  screen->Hide(Mark("ignored"));  // the exit is running
  Run(0.5);
  EXPECT_EQ(log, (Log{"customHide", "release", "done"}));
  EXPECT_FALSE(screen->gameObject().activeSelf());
}

TEST_F(ScreenPopupTest, ToogleTwiceShowsAndHidesAgain) {
  auto* screen = MakePanel<ScreenPanel>();
  screen->Toogle(Mark("shown"));
  EXPECT_TRUE(screen->states.create);
  screen->Toogle(Mark("hidden"));
  EXPECT_FALSE(screen->states.create);
  EXPECT_EQ(log, (Log{"customShow", "create", "shown", "customHide", "release", "hidden"}));
}

TEST_F(ScreenPopupTest, AShowActionMayShowAnotherPanel) {
  auto* first = MakePanel<ScreenPanel>();
  auto* second = MakePanel<ScreenPanel>();
  // Without animation the action runs inside first->Show, so the second panel goes through its
  // whole show while the first is still in its own. The first must end with no action left to run
  // twice.
  first->Show([&] { second->Show(Mark("second shown")); });
  EXPECT_TRUE(second->states.create);
  EXPECT_EQ(log.back(), "second shown");
  EXPECT_FALSE(first->showAction);
}

}  // namespace
}  // namespace Quib::test
