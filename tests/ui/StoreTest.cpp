/*
 * Runs the store screen on the scene UiFixture builds and checks what its handlers do to coins,
 * ball records, buttons, navigation and analytics. The usual path is to open the store, write
 * coins or a ball's state straight into the counter or record, call the handler a button would
 * call, and read the results back. Ball records, the counter and the screens share state, so a
 * value must be written before the touch or press that is to use it. Tests with a video first wait
 * for the ad network to fill, then run past the video's length.
 */
#include "UiFixture.hpp"

#include "engine/ui/RichText.hpp"
#include "framework/Button.hpp"

namespace Quib::Application::testing {
namespace {

using UI::Store::BallCategory;
using UI::Store::Reference;
using UI::Store::StoreItemState;
using Buttons = Screens::Store::ButtonsShown;

class StoreTest : public UiFixture {
 protected:
  /// Opens the store over the menu, as the menu's shop button does (without an environment
  /// the test shows it itself).
  void Open() {
    Enter(GameState::STORE);
    store().Show();
    Run(0.2);
  }
  Reference& Ball(int i) { return store().references[size_t(i)]; }
};

TEST_F(StoreTest, TheListHasOneRecordPerBallWordAndFourSpecialBalls) {
  ASSERT_EQ(store().references.size(), 28u);
  for (int i = 0; i < 28; ++i) EXPECT_EQ(Ball(i).wordIndex, i);
  EXPECT_EQ(Ball(0).state, StoreItemState::SELECTED) << "the ball every player starts with";
  for (int i = 1; i < 28; ++i) EXPECT_EQ(Ball(i).state, StoreItemState::LOCKED) << i;
  for (int i = 0; i < 28; ++i) {
    // One ball in six is special: 5, 11, 17 and 23; the next would be 29, past the last index 27.
    const bool special = i == 5 || i == 11 || i == 17 || i == 23;
    EXPECT_EQ(Ball(i).category == BallCategory::EPIC, special) << i;
    EXPECT_EQ(Ball(i).maxLevel, special ? 5 : 4) << i;
  }
  EXPECT_FALSE(store().IsSpecBall(5)) << "the ear ball wears an accessory but does not fly";
  EXPECT_TRUE(store().IsSpecBall(11));
  EXPECT_TRUE(store().IsSpecBall(17));
  EXPECT_TRUE(store().IsSpecBall(23));
}

// Which action buttons the panel shows, by the ball's state, level and the player's coins.
TEST(StoreButtons, ByStateLevelAndCoins) {
  // wordIndex is the ball's own word and currentWord the one being collected; for a locked ball,
  // equality gives Collect and a difference gives Try.
  struct Case {
    const char* name;
    StoreItemState state;
    int level, maxLevel, coins, wordIndex, currentWord;
    Buttons expected;
  };
  const Buttons none;
  auto with = [](bool use, bool tryBall, bool collect, bool up, bool upOff) {
    Buttons b;
    b.use = use;
    b.tryBall = tryBall;
    b.collect = collect;
    b.upgrade = up;
    b.upgradeDisabled = upOff;
    return b;
  };
  const Case cases[] = {
      {"normal, affordable", StoreItemState::NORMAL, 0, 4, 300, 3, 1, with(true, false, false, true, false)},
      {"normal, one coin short", StoreItemState::NORMAL, 0, 4, 299, 3, 1, with(true, false, false, false, true)},
      {"normal, top level", StoreItemState::NORMAL, 3, 4, 9999, 3, 1, with(true, false, false, false, false)},
      {"selected, affordable", StoreItemState::SELECTED, 1, 4, 600, 3, 1, with(false, false, false, true, false)},
      {"selected, top level", StoreItemState::SELECTED, 4, 5, 0, 3, 1, none},
      {"locked, word being collected", StoreItemState::LOCKED, 0, 4, 9999, 3, 3, with(false, false, true, false, false)},
      {"locked, another word", StoreItemState::LOCKED, 0, 4, 9999, 4, 3, with(false, true, false, false, false)},
      {"none", StoreItemState::NONE, 0, 4, 9999, 3, 1, none},
  };
  for (const Case& c : cases) {
    Reference r;
    r.state = c.state;
    r.level = c.level;
    r.maxLevel = c.maxLevel;
    r.wordIndex = c.wordIndex;
    r.category = BallCategory::NORMAL;
    // The price grows by 300 a level, so level 0 costs 300 and level 1 costs 600; the rows use
    // exactly those sums and 299 to test both sides of the limit. Levels count from 0, which makes
    // 3 the top of a ball with maxLevel 4.
    r.updatePrice = 300 * (c.level + 1);
    EXPECT_EQ(Screens::Store::ButtonsFor(r, c.coins, c.currentWord), c.expected) << c.name;
  }
}

TEST_F(StoreTest, OpeningFillsThePanelWithTheWornBall) {
  Open();
  EXPECT_TRUE(Shown(&store()));
  EXPECT_EQ(store().selBall.ballIndex, 0);
  EXPECT_EQ(TextOf(store().selBall.textLv), "UPGRADE  LV 1");
  EXPECT_EQ(TextOf(store().selBall.textUpdatePrice), "300");
  EXPECT_FALSE(Shown(store().buttons.btnVip));
  EXPECT_TRUE(Shown(store().buttons.btnDisUpdate)) << "no coins yet";
}

TEST_F(StoreTest, UpgradeWithExactlyThePriceLeavesNoCoins) {
  Open();
  SetCoins(300);
  store().OnTouchBall(0);
  store().OnUpdate();
  EXPECT_EQ(Ball(0).level, 1);
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(Events("useCurrency", "upgrade"), 1);
  // The stored key counts balls from one, so ball 0 is element 1; the level under it stays counted
  // from zero.
  EXPECT_EQ(prefs.GetInt("store.element.1.level"), 1);
  EXPECT_EQ(TextOf(store().selBall.textLv), "UPGRADE  LV 2");
}

// An upgrade that cannot happen takes nothing: not at the top level, not for a ball the
// player does not own, not without the price.
TEST_F(StoreTest, AnUpgradeThatCannotHappenChargesNothing) {
  Open();
  struct Case {
    const char* name;
    int ball;
    StoreItemState state;
    int level;
    int coins;
  };
  // Each row blocks the upgrade for one reason alone: the first two have 5000 coins, and the third
  // has an owned ball below its top level.
  for (const Case& c : {Case{"top level", 0, StoreItemState::SELECTED, 3, 5000},
                        Case{"locked ball", 4, StoreItemState::LOCKED, 0, 5000},
                        Case{"one coin short", 0, StoreItemState::SELECTED, 0, 299}}) {
    Ball(c.ball).state = c.state;
    Ball(c.ball).level = c.level;
    Ball(c.ball).UpdateAttributes();
    SetCoins(c.coins);
    store().OnTouchBall(c.ball);
    // The handler is called even when the panel would offer no upgrade, so the refusal has to come
    // from OnUpdate itself.
    store().OnUpdate();
    EXPECT_EQ(coins(), c.coins) << c.name;
    EXPECT_EQ(Ball(c.ball).level, c.level) << c.name;
  }
  EXPECT_EQ(Events("useCurrency", "upgrade"), 0);
}

TEST_F(StoreTest, TrialBallAnswersOnlyForARealBall) {
  // No trial (-1), ball 0 and the index just past the list (28) give the selected ball 0; 1 and 7
  // replace it although ball 0 is still the selected one.
  for (auto [trial, expected] : std::vector<std::pair<int, int>>{{-1, 0}, {0, 0}, {1, 1}, {7, 7}, {28, 0}}) {
    counter->values.tryBallIndex = trial;
    Reference* r = store().GetReferenceByState(StoreItemState::SELECTED);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->wordIndex, expected) << trial;
  }
}

TEST_F(StoreTest, WordTextColoursPassedCurrentAndLaterWords) {
  counter->NewWord(3);  // collecting ball 3's word
  // One letter of BLUSH is collected, so the current word is part green and part plain, while a
  // passed word is green throughout and a later one grey.
  counter->CollectLetter(counter->letters[0]);
  EXPECT_EQ(store().WordText(Ball(1)), "<COLOR=#3EFF54>VOLTA</COLOR>");
  EXPECT_EQ(store().WordText(Ball(4)), "<COLOR=#C5C5C5>SILLAGE</COLOR>");
  const std::string current = store().WordText(Ball(3));
  EXPECT_EQ(current, "<COLOR=#3EFF54>B</COLOR>LUSH");
  // The upper-cased tags still colour the text.
  const auto runs = engine::ParseRichText(current, engine::Color(1, 1, 1, 1));
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "B");
  EXPECT_NEAR(runs[0].color.g, 0xFF / 255.0f, 1e-3f);
  EXPECT_EQ(runs[1].text, "LUSH");
}

TEST_F(StoreTest, FreeCoinVideoPaysOnceAfterTheVideo) {
  RunUntilAdsLoaded();
  Open();
  store().OnVideo();
  store().OnVideo();  // a second press while the video is on its way
  EXPECT_TRUE(store().videoPending());
  EXPECT_EQ(coins(), 0);
  Run(kVideo + 0.2);
  // A payment for both presses would give twice this amount and a second event.
  EXPECT_EQ(coins(), Screens::Store::kFreeCoins);
  EXPECT_EQ(Events("video", "store_free_coin"), 1);
  EXPECT_FALSE(Shown(&msg()));
}

TEST_F(StoreTest, AFailedVideoShowsTheMessageAndPaysNothing) {
  // The steps match the paying test up to the press; the network mode alone turns the result into
  // a message with no coins and no event.
  net->SetMode(engine::AdMode::NoReward);
  RunUntilAdsLoaded();
  Open();
  store().OnVideo();
  Run(kVideo + 0.2);
  EXPECT_EQ(coins(), 0);
  EXPECT_TRUE(Shown(&msg()));
  EXPECT_EQ(TextOf(msg().txtMsg), Localization::Instance().Get("Reward based video ad is not ready yet"));
  EXPECT_EQ(Events("video", "store_free_coin"), 0);
}

TEST_F(StoreTest, TryVideoPutsTheBallOnTrialAndClosesTheStore) {
  RunUntilAdsLoaded();
  Open();
  store().OnTouchBall(6);
  EXPECT_TRUE(Shown(store().buttons.btnTry));
  store().OnTry();
  Run(kVideo + 0.2);
  EXPECT_EQ(counter->values.tryBallIndex, 6);
  EXPECT_EQ(Events("video", "store_try"), 1);
  EXPECT_FALSE(Shown(&store()));
  EXPECT_EQ(hub->state, GameState::MENU) << "back where the store was opened from";
}

TEST_F(StoreTest, AResultAfterTheStoreClosedPaysButDoesNotNavigate) {
  RunUntilAdsLoaded();
  Open();
  store().OnVideo();
  store().OnBack();  // the player leaves while the video is on its way
  ASSERT_EQ(hub->state, GameState::MENU);
  // Taken after OnBack, so its own change to the menu is not counted and any later one would show.
  const size_t changesBefore = changes.size();
  Run(kVideo + 0.2);
  EXPECT_EQ(coins(), Screens::Store::kFreeCoins);
  EXPECT_EQ(changes.size(), changesBefore);
  EXPECT_FALSE(Shown(&store()));
}

TEST_F(StoreTest, BuyingChargesWithTooFewCoinsShowsTheMessageOnly) {
  Open();
  // Two fly charges cost 100 coins: 99 is refused untouched and 100 leaves zero.
  SetCoins(99);
  const int fly = counter->values.fly;
  store().OnBuyFly();
  EXPECT_EQ(coins(), 99);
  EXPECT_EQ(counter->values.fly, fly);
  EXPECT_EQ(TextOf(msg().txtMsg), "Not Enough Gems");
  SetCoins(100);
  store().OnBuyFly();
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(counter->values.fly, fly + 2);
}

// A word completed in a race unlocks its ball, counts one new ball and moves the counter on
// to the next word exactly once, whichever of the unlock paths run.
TEST_F(StoreTest, ACompletedWordUnlocksItsBallAndAdvancesOnce) {
  counter->NewWord(2);
  // Loops over a copy, so the iterators stay valid whatever CollectLetter does to the counter's
  // letters.
  for (char c : std::vector<char>(counter->letters)) counter->CollectLetter(c);
  ASSERT_TRUE(counter->CheckCollectCompleted());
  store().UnlockBallWithNormal(2);
  store().AdvanceCompletedWord(2);  // what the race interface's unlock step does after its pulse
  game().OnMenu();                  // and the next menu
  // Three steps that could each advance have run; the index goes from 2 to 3, not further.
  EXPECT_EQ(counter->GetCurWordIndex(), 3);
  EXPECT_EQ(Ball(2).state, StoreItemState::NORMAL);
  EXPECT_TRUE(Ball(2).isNewBall);
  EXPECT_EQ(counter->GetNewBallCount(), 1);
  EXPECT_EQ(store().pendingBallIndex, 2);
}

TEST_F(StoreTest, CollectVideoCompletingTheWordSelectsTheBallForWhenTheStoreCloses) {
  RunUntilAdsLoaded();
  counter->NewWord(1);
  const std::vector<char> word = counter->letters;
  // Leaves out the first letter: of VOLTA, O, L, T and A are collected and the video must supply
  // V.
  for (size_t i = 1; i < word.size(); ++i) counter->CollectLetter(word[i]);
  Open();
  store().OnTouchBall(1);
  ASSERT_TRUE(Shown(store().buttons.btnCollect));
  store().OnCollect();
  Run(kVideo + 0.2);
  Run(0.5);  // the cell's unlock pulse
  EXPECT_EQ(Ball(1).state, StoreItemState::SELECTED);
  EXPECT_EQ(Ball(0).state, StoreItemState::NORMAL);
  EXPECT_EQ(store().pendingBallIndex, 1);
  EXPECT_EQ(counter->GetCurWordIndex(), 2);
  EXPECT_FALSE(Shown(store().buttons.btnCollect));
  EXPECT_FALSE(Shown(store().buttons.btnTry));
}

TEST_F(StoreTest, ClosingClearsTheNewBallCount) {
  // Raises the count first, since it starts at zero and the check after closing would pass without
  // it.
  counter->AddNewBall();
  Open();
  store().OnBack();
  EXPECT_EQ(counter->GetNewBallCount(), 0);
  EXPECT_FALSE(Shown(menu().redDot.store));
}

}  // namespace
}  // namespace Quib::Application::testing
