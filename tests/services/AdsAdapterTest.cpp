/*
 * Drives the ads adapter against a simulated network and checks what each caller's callback hears.
 * Two clocks matter: Run moves engine frames, which carry loading, videos and retry delays, while
 * the wall clock behind the interstitial cool-downs moves only when a test sets it. Build has to
 * come first because the adapter is null until then, and a test that expects a video also needs
 * RunUntilLoaded.
 */
#include "AdsFixture.hpp"

namespace Quib::Application::testing {
namespace {

using engine::AdMode;

class AdsAdapterTest : public AdsFixture {};

// No frame runs between Build and the checks, so both answers must have arrived before the calls
// returned.
TEST_F(AdsAdapterTest, NothingToShowBeforeTheNetworkIsReadyAnswersFalseInsideTheCall) {
  Build();
  Answers rewarded, interstitial;
  adapter->ShowRewardVideoAd("Revive", rewarded.Callback());
  // Past the 20 s start-up wait, so the interstitial is refused because nothing is loaded and not
  // because of the cool-down.
  clock.Advance(100);
  adapter->ShowInterstitial("finish", interstitial.Callback());
  EXPECT_EQ(rewarded.got, std::vector<bool>{false});
  EXPECT_EQ(interstitial.got, std::vector<bool>{false});
  EXPECT_FALSE(net->showing());
}

// What the player gets from one rewarded video in each network mode: the answer comes once,
// after the video (or at once when nothing could load), and only a rewarded end pays.
struct ModeCase {
  const char* name;
  AdMode mode;
  // True for nofill alone: no video ever loaded, so there is nothing to wait for. A failed display
  // still answers later, from a frame.
  bool answeredInsideTheCall;
  bool ok;
};

class RewardedByMode : public AdsFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(RewardedByMode, AnswersOnceWithTheReward) {
  const ModeCase& c = GetParam();
  Build(c.mode);
  RunUntilLoaded();
  Answers answers;
  adapter->ShowRewardVideoAd("Coin", answers.Callback());
  // Read before any frame runs: a started show has given no answer yet, while nofill already has
  // its false.
  EXPECT_EQ(answers.got.size(), c.answeredInsideTheCall ? 1u : 0u);
  Run(kVideo + 0.5);
  ASSERT_EQ(answers.got.size(), 1u) << "one answer, whatever happens";
  EXPECT_EQ(answers.got[0], c.ok);
  // The pending mark has to be cleared on every path, including a show that failed or ended
  // without a reward.
  EXPECT_FALSE(adapter->rewardPending());
}

INSTANTIATE_TEST_SUITE_P(Modes, RewardedByMode,
                         ::testing::Values(ModeCase{"fill", AdMode::Fill, false, true},
                                           ModeCase{"noreward", AdMode::NoReward, false, false},
                                           ModeCase{"fail", AdMode::Fail, false, false},
                                           ModeCase{"nofill", AdMode::NoFill, true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// The second request comes 1 s into a 2 s video. It must get its own false without replacing the
// callback or the reward that the first one is waiting for.
TEST_F(AdsAdapterTest, ASecondRequestDuringAVideoIsRefusedAndTheFirstKeepsItsReward) {
  Build();
  RunUntilLoaded();
  Answers first, second;
  adapter->ShowRewardVideoAd("Revive", first.Callback());
  Run(kVideo / 2);
  adapter->ShowRewardVideoAd("Revive", second.Callback());
  EXPECT_EQ(second.got, std::vector<bool>{false});
  Run(kVideo);
  EXPECT_EQ(first.got, std::vector<bool>{true});
  EXPECT_EQ(second.got, std::vector<bool>{false});
}

// Calls the network handlers by hand after the show is over. A callback still held by the adapter
// would add a second entry to the answers.
TEST_F(AdsAdapterTest, ALateNetworkEventDoesNotAnswerTwice) {
  Build();
  RunUntilLoaded();
  Answers answers;
  adapter->ShowRewardVideoAd("Coin", answers.Callback());
  Run(kVideo + 0.2);
  ASSERT_EQ(answers.got, std::vector<bool>{true});
  adapter->OnRewardedReceivedReward();
  adapter->OnRewardedDisplayFailed();
  adapter->OnRewardedHidden();
  EXPECT_EQ(answers.got, std::vector<bool>{true});
}

// A show uses up the loaded video, so readiness drops at once. The 2.7 s run covers the 2 s video,
// the 0.5 s load and a small margin.
TEST_F(AdsAdapterTest, TheRewardedVideoReloadsAfterItsShow) {
  Build();
  RunUntilLoaded();
  Answers answers;
  adapter->ShowRewardVideoAd("Coin", answers.Callback());
  EXPECT_FALSE(RewardedReady());
  Run(kVideo + kLatency + 0.2);
  EXPECT_TRUE(RewardedReady());
}

TEST_F(AdsAdapterTest, InterstitialsWaitTwentySecondsAfterStartUp) {
  Build();
  RunUntilLoaded();
  ASSERT_TRUE(InterstitialReady());
  Answers atTwenty, afterTwenty;
  // The limit is exclusive: at exactly 20 s the request is still refused, and 21 s is the next
  // whole second the clock can show.
  clock.SetNow(kStart + 20);
  adapter->ShowInterstitial("finish", atTwenty.Callback());
  EXPECT_EQ(atTwenty.got, std::vector<bool>{false});
  EXPECT_FALSE(net->showing());

  clock.SetNow(kStart + 21);
  adapter->ShowInterstitial("finish", afterTwenty.Callback());
  EXPECT_TRUE(afterTwenty.got.empty());
  EXPECT_TRUE(net->showing());
  Run(kVideo + 0.2);
  EXPECT_EQ(afterTwenty.got, std::vector<bool>{true});
}

// The cool-down that follows each kind of show, measured from the moment it closes.
struct CoolDownCase {
  const char* name;
  bool rewarded;
  // Whole seconds of wall time. A request at exactly this age is still refused; one second later
  // it goes through.
  int64_t coolDown;
};

class CoolDownAfterShow : public AdsFixture, public ::testing::WithParamInterface<CoolDownCase> {};

// The wall clock stands still while the video plays, so the show closes at kStart + 100. After an
// interstitial, 120 is refused and 121 shows; after a rewarded video, 130 is refused and 131
// shows.
TEST_P(CoolDownAfterShow, RefusesInterstitialsUntilItIsOver) {
  const CoolDownCase& c = GetParam();
  Build();
  RunUntilLoaded();
  clock.SetNow(kStart + 100);
  Answers shown;
  if (c.rewarded)
    adapter->ShowRewardVideoAd("Coin", shown.Callback());
  else
    adapter->ShowInterstitial("finish", shown.Callback());
  Run(kVideo + kLatency + 0.2);  // closed and reloaded
  ASSERT_EQ(shown.got, std::vector<bool>{true});
  // Makes sure a video is loaded again, so the refusal below can only come from the cool-down.
  ASSERT_TRUE(InterstitialReady());

  Answers early, late;
  clock.SetNow(kStart + 100 + c.coolDown);
  adapter->ShowInterstitial("finish", early.Callback());
  EXPECT_EQ(early.got, std::vector<bool>{false});
  clock.SetNow(kStart + 100 + c.coolDown + 1);
  adapter->ShowInterstitial("finish", late.Callback());
  EXPECT_TRUE(net->showing());
  Run(kVideo + 0.2);
  EXPECT_EQ(late.got, std::vector<bool>{true});
}

INSTANTIATE_TEST_SUITE_P(Shows, CoolDownAfterShow,
                         ::testing::Values(CoolDownCase{"interstitial", false, 20}, CoolDownCase{"rewarded", true, 30}),
                         [](const auto& p) { return std::string(p.param.name); });

// In this mode the video loads but cannot be displayed. The time of the next allowed interstitial
// must stay as it was, since only a real show starts a new wait.
TEST_F(AdsAdapterTest, AnInterstitialThatFailsToDisplayAnswersFalseAndLeavesTheCoolDown) {
  Build(AdMode::Fail);
  RunUntilLoaded();
  clock.SetNow(kStart + 50);
  const int64_t before = adapter->nextInterstitialTime;
  Answers answers;
  adapter->ShowInterstitial("finish", answers.Callback());
  Run(0.1);
  EXPECT_EQ(answers.got, std::vector<bool>{false});
  EXPECT_EQ(adapter->nextInterstitialTime, before);
}

// Attempts count from 1, so attempt 1 waits 2 s and attempt 6 waits 64 s; attempts 7 and 8 stay at
// that cap.
TEST(AdsAdapterRetry, DelayDoublesUpToSixtyFourSeconds) {
  const std::vector<double> expected{2, 4, 8, 16, 32, 64, 64, 64};
  for (int attempt = 1; attempt <= 8; ++attempt)
    EXPECT_EQ(AdsAdapter::RetryDelay(attempt), expected[size_t(attempt - 1)]) << attempt;
}

// With nothing to fill, each failed load waits its back-off (in game time) before the next
// try; once a load succeeds the count starts again from 2 s.
TEST_F(AdsAdapterTest, FailedLoadsRetryWithBackOffAndASuccessRestartsIt) {
  Build(AdMode::NoFill);
  std::vector<double> failTimes;
  int seen = 0;
  // Steps frames and notes the game time whenever the attempt counter changes. A drop to zero
  // updates the last seen value but records no failure.
  auto watch = [&](double seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) {
      eng.Frame(1.0 / 60.0);
      if (adapter->rewardedRetryAttempt != seen) {
        seen = adapter->rewardedRetryAttempt;
        if (seen > 0) failTimes.push_back(eng.time().time);
      }
    }
  };
  // About 196 s: seven waits, eight load latencies and 2 s to spare. Seven failures are needed to
  // measure six gaps.
  watch(2 + 4 + 8 + 16 + 32 + 64 + 64 + 8 * kLatency + 2);
  ASSERT_GE(failTimes.size(), 7u);
  const double backOff[] = {2, 4, 8, 16, 32, 64};
  // Each gap is the wait plus the time the next load takes to fail: 2.5 s for the first, 64.5 s
  // for the sixth. The tolerance is three frames.
  for (size_t i = 0; i < 6; ++i)
    EXPECT_NEAR(failTimes[i + 1] - failTimes[i], backOff[i] + kLatency, 0.05) << "after failure " << i + 1;

  net->SetMode(AdMode::Fill);
  // The retry already scheduled under the old mode may be up to 64 s away, and the change of mode
  // does not bring it forward.
  watch(64 + kLatency + 0.5);
  EXPECT_EQ(adapter->rewardedRetryAttempt, 0);
  EXPECT_TRUE(RewardedReady());

  // Used up by a show in a mode that no longer fills: the first new failure waits 2 s again.
  Answers answers;
  adapter->ShowRewardVideoAd("Coin", answers.Callback());
  // Changed only after the show has taken the loaded video, so it is the following reload that
  // fails.
  net->SetMode(AdMode::NoFill);
  failTimes.clear();
  watch(kVideo + 2 * kLatency + 2 + 0.5);
  // The 5.5 s window holds the video, two failing loads and one 2 s wait. A third failure would
  // come 4.5 s after the second, outside it.
  ASSERT_EQ(failTimes.size(), 2u);
  EXPECT_NEAR(failTimes[1] - failTimes[0], 2 + kLatency, 0.05);
}

// A request made before start-up is forgotten, so the caller has to ask again once the network is
// ready.
TEST_F(AdsAdapterTest, BannerRequestsBeforeTheNetworkIsReadyAreDropped) {
  Build();
  adapter->ShowBanner();
  RunUntilLoaded();
  EXPECT_TRUE(adapter->sdkReady);
  EXPECT_FALSE(net->bannerVisible(AdsAdapter::bannerAdUnitId)) << "not queued";
  adapter->ShowBanner();
  EXPECT_TRUE(net->bannerVisible(AdsAdapter::bannerAdUnitId));
  adapter->HideBanner();
  EXPECT_FALSE(net->bannerVisible(AdsAdapter::bannerAdUnitId));
}

TEST_F(AdsAdapterTest, NoThanksShowsAnInterstitialOnEverySecondCall) {
  Build();
  RunUntilLoaded();
  // Past the start-up wait, so the first refusal below comes from the call count alone.
  clock.SetNow(kStart + 60);
  Answers first, second, third;
  adapter->ShowNothankIntAd(first.Callback());
  EXPECT_EQ(first.got, std::vector<bool>{false});
  EXPECT_FALSE(net->showing());
  adapter->ShowNothankIntAd(second.Callback());
  EXPECT_TRUE(net->showing());
  EXPECT_EQ(net->showingPlacement(), "nothank");
  // An odd call again, made while the second call's video is on screen; its false must not disturb
  // the answer the second is still owed.
  adapter->ShowNothankIntAd(third.Callback());
  EXPECT_EQ(third.got, std::vector<bool>{false});
  Run(kVideo + 0.2);
  EXPECT_EQ(second.got, std::vector<bool>{true});
}

}  // namespace
}  // namespace Quib::Application::testing
