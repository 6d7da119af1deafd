/*
 * Checks the finish screen in two layers: the multiplier arithmetic through static functions, then
 * the live screen in the UI fixture. EndRace collects coins into the shared counter and shows the
 * screen; the tests then call the screen's handlers, let time pass and compare its texts and
 * buttons with the counter and the wallet.
 */
#include "UiFixture.hpp"

#include "framework/Button.hpp"

namespace Quib::Application::testing {
namespace {

using Screens::Finish;

TEST(FinishMultiplier, FromTheRampIndex) {
  // The multiplier is the index plus one but at least 1: 5 gives 6, while -1 gives 1 instead of 0.
  for (auto [index, multiplier] : std::vector<std::pair<int, int>>{{-1, 1}, {0, 1}, {1, 2}, {2, 3}, {5, 6}})
    EXPECT_EQ(Finish::MultiplierFor(index), multiplier) << index;
}

// What the multiplier video makes of a run: the total is the new multiplier times the base
// the run's coins stand for, and never less than what the run already credited.
TEST(FinishMultiplier, VideoReward) {
  struct Case {
    int runCoins, multiplier;
    Finish::VideoReward expected;
  };
  // Expected values are base, multiplier, total and pay. First row: 62 / 3 drops to 20, 3 + 5 = 8,
  // 20 * 8 = 160, and 160 - 62 = 98 is still to pay. Last row: 19 / 10 = 1 and 1 * 15 = 15 is
  // below the 19 already credited, so the total stays 19 and nothing is paid.
  const Case cases[] = {
      {62, 3, {20, 8, 160, 98}},  // 20 coins tripled on the ramp: the video makes it x8
      {60, 1, {60, 6, 360, 300}},
      {3, 2, {1, 7, 7, 4}},        // a base below 2 counts as 1
      {1, 1, {1, 6, 6, 5}},
      {19, 10, {1, 15, 19, 0}},    // a large ramp multiplier: the credited coins stand
  };
  for (const Case& c : cases) {
    const Finish::VideoReward r = Finish::MultiplierVideo(c.runCoins, c.multiplier);
    EXPECT_EQ(r.base, c.expected.base) << c.runCoins << " x" << c.multiplier;
    EXPECT_EQ(r.multiplier, c.expected.multiplier);
    EXPECT_EQ(r.total, c.expected.total);
    EXPECT_EQ(r.pay, c.expected.pay);
  }
}

class FinishTest : public UiFixture {
 protected:
  // The result goes in twice, as the second argument of Enter and as resultWin, which is set
  // before Show.
  void EndRace(int runCoins, bool won) {
    Enter(GameState::GAME);
    counter->OnCoin(runCoins);
    Enter(GameState::FINISH, won ? 1 : 0);
    finish().resultWin = won;
    finish().Show();
    Run(0.5);
  }
};

TEST_F(FinishTest, ARunWithoutCoinsOffersNoVideo) {
  EndRace(0, false);
  EXPECT_FALSE(Shown(finish().buttons.video));
  EXPECT_FALSE(Shown(finish().texts.nothanks));
  EXPECT_TRUE(Shown(finish().texts.restart));
  EXPECT_EQ(TextOf(finish().texts.restart), "RESTART");
  EXPECT_TRUE(Shown(finish().titles.failTitle));
  EXPECT_FALSE(Shown(finish().videoRewardMul)) << "no ramp, multiplier 1";
}

TEST_F(FinishTest, ShownCoinsAreWhatTheRunCredited) {
  EndRace(62, false);
  EXPECT_TRUE(Shown(finish().buttons.video));
  EXPECT_TRUE(Shown(finish().texts.nothanks));
  EXPECT_EQ(TextOf(finish().texts.lvGet), "62");
  EXPECT_EQ(counter->values.runCoins, 62);
}

TEST_F(FinishTest, MultiplierVideoPaysUpToTheShownTotal) {
  RunUntilAdsLoaded();
  EndRace(62, true);
  // Set by hand, as no ramp was played; with 62 coins this is the first row of the table above.
  finish().rewardMultiplier = 3;
  // Read after EndRace, so the difference holds just what the video adds: 98, not 160.
  const int before = coins();
  finish().OnVideoReward();
  Run(kVideo + 0.2);
  Run(3.0);  // the count-up
  EXPECT_EQ(Events("video", "finish_5mul"), 1);
  EXPECT_EQ(finish().rewardMultiplier, 8);
  EXPECT_EQ(TextOf(finish().texts.lvGet), "160");
  EXPECT_EQ(coins() - before, 160 - 62);
  EXPECT_EQ(counter->values.runCoins, 160) << "the total shown is the total credited";
  EXPECT_FALSE(Shown(finish().buttons.video)) << "once per finish";
  EXPECT_TRUE(Shown(finish().texts.close));
}

TEST_F(FinishTest, AFailedVideoShowsTheMessageAndChangesNothing) {
  // The video then ends without a reward: no coins and no event, and the button stays for another
  // try.
  net->SetMode(engine::AdMode::NoReward);
  RunUntilAdsLoaded();
  EndRace(40, true);
  const int before = coins();
  finish().OnVideoReward();
  Run(kVideo + 0.5);
  EXPECT_EQ(coins(), before);
  EXPECT_TRUE(Shown(&msg()));
  EXPECT_EQ(Events("video", "finish_5mul"), 0);
  EXPECT_TRUE(Shown(finish().buttons.video));
}

TEST_F(FinishTest, ANewBallOpensItsPopupOnce) {
  counter->newBallId = 4;
  EndRace(10, true);
  EXPECT_TRUE(Shown(&newBall()));
  EXPECT_EQ(newBall().reference, &store().references[4]);
  // The id goes back to 0 with the popup, so a later finish does not announce the same ball again.
  EXPECT_EQ(counter->newBallId, 0);
  EXPECT_EQ(TextOf(newBall().textWord), LevelData::GetBallWord(4));
  EXPECT_TRUE(Shown(newBall().buttons.btnUse));
  EXPECT_TRUE(Shown(newBall().buttons.btnClose));
  EXPECT_FALSE(Shown(newBall().buttons.btnVideo));
  EXPECT_FALSE(Shown(newBall().buttons.btnNothanks));
}

TEST_F(FinishTest, HomeGoesBackToTheMenuThroughAnInterstitial) {
  EndRace(10, true);
  finish().OnHome();
  // The state has changed by the time OnHome returns; the interstitial's event is looked for 0.1 s
  // later.
  EXPECT_EQ(hub->state, GameState::MENU);
  EXPECT_TRUE(hub->needShowMenu);
  EXPECT_FALSE(Shown(&finish()));
  Run(0.1);
  EXPECT_EQ(Events("inAds", "finish"), 1) << "the interstitial answered (refused in its cool-down)";
  // A second race in the same fixture, left through restart: needShowMenu, true after OnHome, must
  // be false again.
  EndRace(10, true);
  finish().OnRestart();
  EXPECT_FALSE(hub->needShowMenu);
}

TEST_F(FinishTest, AWonRaceCountsAPassedLevel) {
  const int passed = counter->values.track.passLv;
  EndRace(5, true);
  Run(0.6);
  EXPECT_TRUE(Shown(finish().titles.winTitle));
  EXPECT_EQ(TextOf(finish().texts.restart), "CONTINUE");
  EXPECT_EQ(counter->values.track.passLv, passed + 1);
}

}  // namespace
}  // namespace Quib::Application::testing
