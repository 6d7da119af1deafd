#include "UiFixture.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/Times.hpp"
#include "ui/screens/DisplayPromotionCounter.hpp"
#include "ui/screens/DisplayPromotionElement.hpp"
#include "ui/screens/Promotion.hpp"

namespace Quib::Application::testing {
namespace {

using Misc::DayState;
using Misc::DisplayPromotionElement;
using Screens::Promotion;

constexpr int64_t kHour = 3600;

class PromotionTest : public UiFixture {
 public:
  Promotion& screen() { return *hub->screens.promotion; }
  DisplayPromotionElement& cell(int i) { return *dynamic_cast<DisplayPromotionElement*>(screen().elements[size_t(i)]); }
  int64_t now() const { return Quib::Times::Now(); }

 protected:

  /// The check-in as the start-up shows it: the last day shown `ago` seconds back.
  void ShowDue(int64_t ago, int64_t storedIndex = -1) {
    prefs.SetInt(Promotion::kTimeKey, now() - ago);
    if (storedIndex >= 0) prefs.SetInt(Promotion::kIndexKey, storedIndex);
    Enter(GameState::PROMOTION);
    screen().Show();
  }
};

// The day shown, by the time since the last day was shown and the day stored then.
TEST_F(PromotionTest, TheDayMovesOnWithinTwoDaysAndStartsOverAfter) {
  struct Case {
    const char* name;
    int64_t ago;
    int64_t storedIndex;  // -1: never stored
    int expectedDay;
  };
  const Case cases[] = {
      {"first check-in ever is the first day", 24 * kHour + 1, -1, 0},
      {"next day", 24 * kHour + 1, 2, 3},
      {"just under two days", 48 * kHour, 2, 3},
      {"after the last day comes the first", 30 * kHour, 6, 0},
      {"late by a second", 48 * kHour + 1, 4, 0},
      {"a week away", 7 * 24 * kHour, 5, 0},
      {"a damaged index", 30 * kHour, 42, 0},
  };
  for (const Case& c : cases) {
    prefs.DeleteAll();
    ShowDue(c.ago, c.storedIndex);
    EXPECT_EQ(screen().dayIndex, c.expectedDay) << c.name;
    EXPECT_EQ(prefs.GetInt(Promotion::kIndexKey), c.expectedDay) << c.name;
    EXPECT_EQ(prefs.GetInt(Promotion::kTimeKey), now()) << c.name;
    EXPECT_EQ(TextOf(screen().textReward), std::to_string(screen().reward[size_t(c.expectedDay)])) << c.name;
    screen().Hide();
    Enter(GameState::MENU);
  }
}

TEST_F(PromotionTest, ExactlyADayIsNotANewDay) {
  screen().dayIndex = 4;
  ShowDue(24 * kHour, 2);
  EXPECT_EQ(screen().dayIndex, 4);
  EXPECT_EQ(prefs.GetInt(Promotion::kIndexKey), 2);
  EXPECT_EQ(prefs.GetInt(Promotion::kTimeKey), now() - 24 * kHour);
}

TEST_F(PromotionTest, CellsShowPastDaysTodayAndDaysToCome) {
  ShowDue(25 * kHour, 2);  // day index 3
  ASSERT_EQ(screen().elements.size(), 7u);
  for (int i = 0; i < 7; ++i) {
    DisplayPromotionElement& c = cell(i);
    const DayState expected = i < 3 ? DayState::COMPLETE : i == 3 ? DayState::CURRENT : DayState::NORMAL;
    EXPECT_EQ(c.dayState, expected) << i;
    EXPECT_EQ(Shown(c.signed_), i < 3) << i;
    EXPECT_EQ(Shown(c.current), i == 3) << i;
    EXPECT_EQ(Shown(c.unSinged), i > 3) << i;
    EXPECT_EQ(c.IsInteractable(), i == 3) << i;
    ASSERT_EQ(c.textReward.size(), 1u);
    EXPECT_EQ(TextOf(c.textReward[0]), std::to_string(screen().reward[size_t(i)])) << i;
  }
}

// Yesterday's cell, left marked as today by a button claim, is drawn as a signed past day on the next day and
// does not close the new check-in by itself.
TEST_F(PromotionTest, YesterdaysClaimedCellIsAPlainPastDayNextTime) {
  ShowDue(25 * kHour, 1);  // day 2
  screen().OnSign();
  Run(Promotion::kCompleteTime + 0.2);
  ASSERT_EQ(hub->state, GameState::MENU);
  clock.Advance(25 * kHour);
  ShowDue(25 * kHour);  // day 3
  EXPECT_TRUE(Shown(cell(2).signed_));
  EXPECT_FALSE(Shown(cell(2).current));
  Run(Promotion::kCompleteTime + 0.5);
  EXPECT_EQ(hub->state, GameState::PROMOTION) << "nothing was claimed yet";
  EXPECT_TRUE(Shown(&screen()));
}

// Each way to claim pays its amount once, plays the completion and closes 1.5 s later back to
// the menu; no other claim pays during those 1.5 s.
TEST_F(PromotionTest, EachClaimPaysOnceAndClosesToTheMenu) {
  struct Case {
    const char* name;
    bool video;
    std::function<void(PromotionTest&)> claim;
    int factor;
  };
  const Case cases[] = {
      {"claim button", false, [](PromotionTest& t) { t.screen().OnSign(); }, 1},
      {"today's cell", false, [](PromotionTest& t) { t.cell(3).OnPointerClick(); }, 1},
      {"video", true, [](PromotionTest& t) { t.screen().OnVideo(); }, Promotion::kVideoFactor},
  };
  RunUntilAdsLoaded();
  for (const Case& c : cases) {
    prefs.DeleteAll();
    SetCoins(0);
    ShowDue(25 * kHour, 2);  // day 3: 200 coins
    c.claim(*this);
    for (int frame = 0; c.video && coins() == 0 && frame < 300; ++frame) Run(1.0 / 60);
    const int paid = c.factor * 200;
    EXPECT_EQ(coins(), paid) << c.name;
    EXPECT_EQ(prefs.GetInt("counter.values.currency"), paid) << c.name << ": saved at once";
    // Every further claim before the screen closes is refused.
    screen().OnSign();
    cell(3).OnPointerClick();
    screen().OnVideo();
    EXPECT_FALSE(screen().videoPending()) << c.name;
    EXPECT_FALSE(screen().buttons.btnGet->IsInteractable()) << c.name;
    EXPECT_FALSE(screen().buttons.btnVideo->IsInteractable()) << c.name;
    EXPECT_FALSE(cell(3).IsInteractable()) << c.name;
    EXPECT_TRUE(Shown(cell(3).current)) << c.name << ": today stays marked until the screen closes";
    Run(Promotion::kCompleteTime - 0.2);
    EXPECT_EQ(hub->state, GameState::PROMOTION) << c.name;
    Run(0.4);
    EXPECT_EQ(coins(), paid) << c.name;
    EXPECT_EQ(hub->state, GameState::MENU) << c.name;
    EXPECT_FALSE(Shown(&screen())) << c.name;
    EXPECT_FALSE(Shown(&cell(0))) << c.name << ": the cells are hidden with the screen";
  }
  EXPECT_EQ(Events("video", "sign"), 1);
}

TEST_F(PromotionTest, VideoClaimShowsFiveTimesTheAmount) {
  RunUntilAdsLoaded();
  ShowDue(30 * kHour, 5);  // day 6: 1000 coins
  screen().OnVideo();
  screen().OnVideo();  // a second press while the video is on its way
  screen().OnSign();   // and the plain claim meanwhile
  EXPECT_EQ(coins(), 0);
  Run(kVideo + 0.2);
  EXPECT_EQ(coins(), 5000);
  EXPECT_EQ(TextOf(screen().textReward), "5000");
}

TEST_F(PromotionTest, AFailedVideoSaysSoAndLeavesThePlainClaim) {
  net->SetMode(engine::AdMode::NoReward);
  RunUntilAdsLoaded();
  ShowDue(25 * kHour, 0);  // day 1: 100 coins
  screen().OnVideo();
  Run(kVideo + 0.2);
  EXPECT_EQ(coins(), 0);
  EXPECT_TRUE(Shown(&msg()));
  EXPECT_EQ(TextOf(msg().txtMsg), Localization::Instance().Get("NOADS"));
  EXPECT_EQ(Events("video", "sign"), 0);
  EXPECT_TRUE(screen().buttons.btnGet->IsInteractable());
  EXPECT_TRUE(screen().buttons.btnVideo->IsInteractable());
  EXPECT_EQ(hub->state, GameState::PROMOTION);
  screen().OnSign();
  EXPECT_EQ(coins(), 100);
}

// Where the game came from decides where the check-in returns to.
TEST_F(PromotionTest, ClosingReturnsByThePreviousState) {
  struct Case {
    GameState previous;
    GameState after;
  };
  for (const Case& c : {Case{GameState::MENU, GameState::MENU}, Case{GameState::GAME, GameState::FINISH},
                        Case{GameState::REVIVE, GameState::FINISH}, Case{GameState::STORE, GameState::STORE}}) {
    hub->state = c.previous;
    hub->p = GameState::MENU;
    Enter(GameState::PROMOTION);
    screen().Show();
    screen().OnClose();
    EXPECT_EQ(hub->state, c.after) << GameStateName(c.previous);
    EXPECT_FALSE(Shown(&screen()));
  }
  // With no state before, the menu.
  hub->state = GameState::PROMOTION;
  hub->p = GameState::NONE;
  screen().Show();
  screen().OnClose();
  EXPECT_EQ(hub->state, GameState::MENU);
}

// The count-down closes a shown check-in when its time is up, and leaves the game alone while
// the check-in is hidden.
TEST_F(PromotionTest, CountDownClosesOnlyAShownCheckIn) {
  auto* go = engine::GameObject::Create("CountDown");
  auto* countDown = go->AddComponent<Misc::DisplayPromotionCounter>();
  countDown->controller = hub;
  countDown->autocreate = true;
  const size_t before = changes.size();
  Run(0.2);
  EXPECT_EQ(changes.size(), before) << "hidden: no close, no state change";
  EXPECT_EQ(hub->state, GameState::MENU);

  prefs.SetInt(Promotion::kCountDownKey, now() - 24 * kHour + 2 * kHour + 5);
  ShowDue(25 * kHour, 0);
  Run(0.2);
  EXPECT_TRUE(Shown(&screen())) << "two hours left";
  prefs.SetInt(Promotion::kCountDownKey, now() - 24 * kHour);
  Run(0.1);
  EXPECT_FALSE(Shown(&screen()));
  EXPECT_EQ(hub->state, GameState::MENU);
}

TEST_F(PromotionTest, CountDownShowsHoursMinutesSecondsLeft) {
  prefs.SetInt(Promotion::kCountDownKey, now() - 24 * kHour + 2 * kHour + 3 * 60 + 4);
  auto* go = engine::GameObject::Create("CountDown");
  auto* countDown = go->AddComponent<Misc::DisplayPromotionCounter>();
  countDown->autocreate = true;
  auto* textGo = engine::GameObject::Create("Text");
  textGo->AddComponent<engine::Text>();
  countDown->text = textGo->AddComponent<Quib::Entities::Text>();
  countDown->text->parameter = "^1:^2:^3";
  Run(0.05);
  EXPECT_EQ(TextOf(countDown->text), "02:03:04");
}

}  // namespace
}  // namespace Quib::Application::testing
