/*
 * Drives the menu, the race interface, the message, the coin overlay and the new-ball popup
 * through the shared hub, and checks what is visible at chosen moments. Show or a state method
 * such as OnMenu sets a screen up, Run advances its tweens, and the checks sit on both sides of a
 * step's expected time. The screens share the counter, the store records and the worn ball, so a
 * test often sets those first and then lets a screen read them.
 */
#include "UiFixture.hpp"

#include "framework/Button.hpp"
#include "framework/Node_Color.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Scale.hpp"
#include "engine/ui/Image.hpp"

namespace Quib::Application::testing {
namespace {

using UI::Store::StoreItemState;

class ScreensTest : public UiFixture {};

// ---------------------------------------------------------------- menu

TEST_F(ScreensTest, FirstMenuFadesTheCoverAndSlidesTheBarInAfterIt) {
  // With turnScene set the menu opens under a cover. At 0.45 s nothing has moved yet, at 0.55 s
  // the bar is on its way up, and by 0.95 s the bar is in place and the cover clear.
  hub->turnScene = true;
  menu().Show();
  EXPECT_TRUE(Shown(menu().background));
  EXPECT_FALSE(Shown(menu().tutorial));
  Run(0.45);
  EXPECT_GT(GetFade(menu().background), 0.99f) << "the cover stays for half a second";
  EXPECT_NEAR(GetPositionY(menu().ndButtom), 0, 0.5f) << "the bar waits for the cover";
  Run(0.1);
  EXPECT_TRUE(Shown(menu().ndButtom));
  EXPECT_LT(GetPositionY(menu().ndButtom), 0) << "coming in from below";
  Run(0.4);
  EXPECT_NEAR(GetPositionY(menu().ndButtom), 0, 0.5f);
  EXPECT_NEAR(GetFade(menu().background), 0, 0.01f);
}

TEST_F(ScreensTest, QuickRestartShowsTheHintInsteadOfTheBar) {
  // With both flags off the menu leaves out the cover and the bar and shows only the tutorial
  // hint.
  hub->needShowMenu = false;
  hub->turnScene = false;
  menu().Show();
  Run(0.5);
  EXPECT_TRUE(Shown(menu().tutorial));
  EXPECT_FALSE(Shown(menu().ndButtom));
  EXPECT_FALSE(Shown(menu().background));
}

TEST_F(ScreensTest, RedDotFollowsTheNewBallCount) {
  menu().Show();
  for (auto [count, shown] : std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {3, true}, {0, false}}) {
    counter->values.newBallCount = count;
    menu().RefreshRedDot();
    // The second call must change nothing: the dot is set from the count, not toggled.
    menu().RefreshRedDot();
    EXPECT_EQ(Shown(menu().redDot.store), shown) << count;
  }
}

TEST_F(ScreensTest, MenuHideTakesItsTimeAndRunsTheActionFirst) {
  menu().Show();
  Run(0.2);
  bool activeWhenRun = false;
  // The callback records whether the menu was still active, which fixes the order of the two
  // steps. The menu is still shown 0.1 s into the hide and gone by 0.3 s.
  menu().Hide([&] { activeWhenRun = menu().gameObject().activeSelf(); });
  Run(0.1);
  EXPECT_TRUE(Shown(&menu()));
  Run(0.2);
  EXPECT_FALSE(Shown(&menu()));
  EXPECT_TRUE(activeWhenRun) << "the hide action runs before the menu goes inactive";
  EXPECT_TRUE(hub->turnScene);
}

TEST_F(ScreensTest, PlayStartsTheRace) {
  menu().Show();
  menu().OnPlay();
  EXPECT_EQ(hub->state, GameState::GAME);
  // A second press, now in GAME, leaves the state as it is.
  menu().OnPlay();
  EXPECT_EQ(hub->state, GameState::GAME);
}

// ---------------------------------------------------------------- race interface

TEST_F(ScreensTest, AFreshWordShowsItsLettersAndALockedBall) {
  counter->NewWord(2);  // GKOTTA
  game().Show();
  game().OnMenu();
  const std::string word = "GKOTTA";
  // The word has six letters, so slots 0 to 5 show one each and later slots are hidden.
  for (size_t j = 0; j < game().ballLetters.size(); ++j) {
    EXPECT_EQ(Shown(game().ballLetters[j]), j < word.size()) << j;
    if (j < word.size()) {
      EXPECT_EQ(TextOf(game().ballLetters[j]), std::string(1, word[j]));
    }
  }
  EXPECT_TRUE(Shown(game().lockStatus.lockedFg));
  EXPECT_FALSE(Shown(game().lockStatus.unlockedLight));
  EXPECT_NEAR(game().lockStatus.ball->gameObject().GetComponent<engine::Image>()->color.r, 0.5f, 0.01f)
      << "grey while locked";
  // A short step into the wave: letter 0 has begun to grow while letter 5 is still at its normal
  // size.
  Run(0.05);
  EXPECT_GT(GetScale(game().ballLetters[0]), 1.0f) << "the first letter of the wave is pulsing";
  EXPECT_NEAR(GetScale(game().ballLetters[5]), 1.0f, 1e-4f) << "the last one waits its turn";
}

TEST_F(ScreensTest, CollectingTheLastLetterUnlocksTheBallAndMovesOnOnce) {
  counter->NewWord(3);  // BLUSH
  // A copy, so the loop and word.back() do not depend on what collecting does to the counter's own
  // list.
  const std::vector<char> word = counter->letters;
  // Stops one letter short; writing i + 1 on the left also avoids the wrap of size() - 1 for an
  // empty word.
  for (size_t i = 0; i + 1 < word.size(); ++i) counter->CollectLetter(word[i]);
  game().Show();
  game().OnMenu();
  // The counter records the letter and returns its slot, which the race interface needs for the
  // flight. Unlocking the ball and moving from word 3 to 4 follow during the 2 s run.
  const int slot = counter->CollectLetter(word.back());
  game().CollectLetter(word.back(), slot);
  Run(2.0);
  EXPECT_EQ(counter->newBallId, 3);
  EXPECT_EQ(store().references[3].state, StoreItemState::NORMAL);
  EXPECT_EQ(counter->GetCurWordIndex(), 4);
  EXPECT_TRUE(Shown(game().lockStatus.unlockedLight));
  EXPECT_FALSE(Shown(game().lockStatus.lockedFg));
  game().OnMenu();
  EXPECT_EQ(counter->GetCurWordIndex(), 4) << "the next menu does not skip a word";
}

TEST_F(ScreensTest, ALetterNotInTheWordFliesNowhere) {
  game().Show();
  game().OnMenu();
  // Slots on both sides of the valid range must be refused before any letter is shown.
  game().CollectLetter('Q', -1);
  game().CollectLetter('Q', 99);
  EXPECT_FALSE(Shown(game().texts.collectLetter));
}

TEST_F(ScreensTest, LifePanelShowsLivesWithinTheBallsLevels) {
  game().Show();
  // Four levels give four backgrounds, and lives fill them from the left: with 3 lives, icons 0 to
  // 2 show and the fourth background stays empty.
  store().references[0].maxLevel = 4;
  hub->character->reference = &store().references[0];
  for (int life : {1, 3, 4}) {
    counter->life = life;
    game().UpdateLife();
    for (size_t i = 0; i < game().imgLv.size(); ++i) {
      EXPECT_EQ(Shown(game().imgLv[i]), int(i) < life) << life << " " << i;
      EXPECT_EQ(Shown(game().imgLvBg[i]), i < 4) << i;
    }
  }
}

TEST_F(ScreensTest, MenuTakesTheWornBallsLives) {
  // Level 2 gives three lives, but only once UpdateAttributes has worked them out; OnMenu then
  // copies them to the counter.
  store().references[0].level = 2;
  store().references[0].UpdateAttributes();
  game().Show();
  game().OnMenu();
  EXPECT_EQ(counter->life, 3);
  // The track number counts from 0 and the label from 1.
  EXPECT_EQ(TextOf(game().texts.track), "LEVEL " + std::to_string(counter->values.track.current + 1));
}

TEST_F(ScreensTest, RaceStartFadesTheLevelAndPopsThePlace) {
  game().Show();
  game().OnMenu();
  game().OnGame();
  Run(0.5);
  EXPECT_FALSE(Shown(game().texts.track));
  EXPECT_TRUE(Shown(game().componentPosition));
  EXPECT_NEAR(GetScale(game().componentPosition), 1.0f, 1e-3f);
  EXPECT_TRUE(Shown(game().progress));
}

TEST_F(ScreensTest, ThePlaceShowsEachNewPlaceWithItsSuffix) {
  game().Show();
  game().OnMenu();
  game().OnGame();
  // Within this test the struct's name hides the fixture's Shown function, so visibility cannot be
  // checked here. The cases include a repeated place, and 11 beside 22, because 11 takes "th"
  // while 22 takes "nd".
  struct Shown {
    int place;
    const char* value;
    const char* suffix;
  };
  for (const Shown& s : {Shown{3, "3", "rd"}, Shown{3, "3", "rd"}, Shown{11, "11", "th"}, Shown{1, "1", "st"},
                         Shown{22, "22", "nd"}}) {
    hub->character->racePosition = s.place;
    game().UpdateRacePosition(false);
    EXPECT_EQ(TextOf(game().texts.positionValue), s.value) << s.place;
    EXPECT_EQ(TextOf(game().texts.positionIndex), s.suffix) << s.place;
  }
}

TEST_F(ScreensTest, RaceInterfaceLeavesAfterItsExitAndEndsTheFlightDisplay) {
  game().Show();
  game().OnMenu();
  hub->character->flyTime = 2.5f;
  game().StartFly();
  EXPECT_TRUE(Shown(game().texts.flyTime));
  EXPECT_EQ(TextOf(game().texts.flyTime), "2.5 s");
  bool ran = false;
  // Unlike the menu, the callback waits for the exit: not yet run at 0.3 s, done by 0.6 s. Leaving
  // also ends the flight begun by StartFly.
  game().Hide([&] { ran = true; });
  Run(0.3);
  EXPECT_TRUE(Shown(&game())) << "the words and bars slide out first";
  EXPECT_FALSE(ran);
  Run(0.3);
  EXPECT_FALSE(Shown(&game()));
  EXPECT_TRUE(ran);
  EXPECT_FALSE(game().flying);
  EXPECT_FALSE(Shown(game().texts.flyTime));
}

// ---------------------------------------------------------------- message and coin overlay

TEST_F(ScreensTest, MessageShowsAtOnceReplacesItsTextAndClosesAtOnce) {
  hub->ShowMsg("first");
  EXPECT_TRUE(Shown(&msg()));
  EXPECT_EQ(TextOf(msg().txtMsg), "first");
  hub->ShowMsg("second");
  EXPECT_EQ(TextOf(msg().txtMsg), "second");
  // Closes through the button's own click event, with no Run in between, so no tween can be
  // involved.
  msg().btnClose->pointerClick.Invoke();
  EXPECT_FALSE(Shown(&msg()));
}

TEST_F(ScreensTest, CoinAnimationPaysEachAmountAfterHalfASecondAndSavesIt) {
  task().Show();
  hub->AddCoinAni(30);
  // Amounts are timed separately: 30 is due at 0.5 s and 12 at 0.75 s. The checks at 0.55 s and
  // 0.85 s therefore find 30 and then 42, and the zero adds nothing.
  Run(0.25);
  hub->AddCoinAni(0);
  hub->AddCoinAni(12);
  EXPECT_EQ(coins(), 0);
  Run(0.3);
  EXPECT_EQ(coins(), 30);
  EXPECT_EQ(prefs.GetInt(Counter::Key("currency")), 30);
  Run(0.3);
  EXPECT_EQ(coins(), 42);
  EXPECT_EQ(counter->values.runCoins, 42);
  EXPECT_EQ(task().unpaid(), 0);
}

TEST_F(ScreensTest, HidingTheCoinOverlayPaysWhatItAnnounced) {
  task().Show();
  hub->AddCoinAni(25);
  // Hide pays the waiting 25 at once, and the later second shows that the cancelled animation does
  // not pay it again.
  task().Hide();
  EXPECT_EQ(coins(), 25);
  Run(1.0);
  EXPECT_EQ(coins(), 25) << "paid once";
}

// ---------------------------------------------------------------- new-ball popup

TEST_F(ScreensTest, NewBallUseSelectsTheBallAndClosesOnTheNextUpdate) {
  // Unlocked first, so that using the ball has only to select it.
  store().references[6].state = StoreItemState::NORMAL;
  newBall().Show(6);
  newBall().Show(2);  // ignored while shown
  EXPECT_EQ(newBall().reference, &store().references[6]);
  newBall().buttons.btnUse->pointerClick.Invoke();
  EXPECT_TRUE(Shown(&newBall())) << "the hide finishes on the next tween update";
  Run(0.05);
  EXPECT_FALSE(Shown(&newBall()));
  EXPECT_EQ(store().references[6].state, StoreItemState::SELECTED);
  EXPECT_EQ(store().references[0].state, StoreItemState::NORMAL);
  EXPECT_EQ(hub->character->reference, &store().references[6]);
}

// Closing touches no record, so a ball that was locked before the popup stays locked.
TEST_F(ScreensTest, NewBallCloseOnlyCloses) {
  newBall().Show(6);
  newBall().OnClose();
  Run(0.05);
  EXPECT_FALSE(Shown(&newBall()));
  EXPECT_EQ(store().references[6].state, StoreItemState::LOCKED);
}

}  // namespace
}  // namespace Quib::Application::testing
