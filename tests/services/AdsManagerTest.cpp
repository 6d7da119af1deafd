/*
 * Goes through the ads facade and checks both ends: what the caller hears, and what reaches the
 * network, the analytics log or the preferences. Build wakes the facade, which becomes the shared
 * instance and starts the adapter; frames must then run before anything can be shown.
 */
#include "AdsFixture.hpp"
#include "engine/platform/Analytics.hpp"

namespace Quib::Application::testing {
namespace {

class AdsManagerTest : public AdsFixture {};

// The first check also needs any manager from an earlier test in the same process to have stopped
// being the instance.
TEST_F(AdsManagerTest, WakingUpMakesItTheInstanceAndEnablesAds) {
  EXPECT_EQ(AdsManager::Ins(), nullptr);
  Build();
  EXPECT_EQ(AdsManager::Ins(), manager);
  EXPECT_TRUE(manager->adsEnabled);
  Run(kLatency + 0.1);
  EXPECT_TRUE(adapter->sdkReady) << "the facade started the adapter";
}

TEST_F(AdsManagerTest, RewardedVideoWithNoneLoadedAnswersFalseBeforeReturning) {
  Build();
  Answers answers;
  manager->ShowRewardedVideo(RewardedPlacement::Revive, answers.Callback());
  EXPECT_EQ(answers.got, std::vector<bool>{false});
}

// The placement is read while the video is on screen; the enum value has become its text name by
// then.
TEST_F(AdsManagerTest, RewardedVideoCarriesTheReasonAsItsPlacement) {
  Build();
  RunUntilLoaded();
  Answers answers;
  manager->ShowRewardedVideo(RewardedPlacement::TryBall, answers.Callback());
  EXPECT_EQ(net->showingPlacement(), "TryBall");
  Run(kVideo + 0.2);
  EXPECT_EQ(answers.got, std::vector<bool>{true});
}

TEST_F(AdsManagerTest, WithAdsDisabledInterstitialAnswersFalseAtOnceAndBannerDoesNothing) {
  Build();
  RunUntilLoaded();
  // Past the start-up wait and with a video loaded, so only the disabled flag can explain the
  // refusal.
  clock.SetNow(kStart + 100);
  manager->adsEnabled = false;  // as while a tracking answer is awaited
  Answers answers;
  manager->ShowInterstitial("finish", answers.Callback());
  EXPECT_EQ(answers.got, std::vector<bool>{false});
  EXPECT_FALSE(net->showing());
  manager->ShowBanner();
  EXPECT_FALSE(net->bannerVisible(AdsAdapter::bannerAdUnitId));
}

TEST_F(AdsManagerTest, BannerFollowsTheFacadeOnceTheNetworkIsUp) {
  Build();
  RunUntilLoaded();
  manager->ShowBanner();
  EXPECT_TRUE(net->bannerVisible(AdsAdapter::bannerAdUnitId));
  manager->HideBanner();
  EXPECT_FALSE(net->bannerVisible(AdsAdapter::bannerAdUnitId));
}

// The three calls fill parameters differently. AfEvent makes its value the key, so level 12 is
// logged as 12 = 1; the two-string EventLog logs play = menu; the map form keeps both of its
// pairs. Event names come from the enum names.
TEST_F(AdsManagerTest, AnalyticsEventsHaveOneParameterWhoseValueIsOne) {
  Build();
  manager->AfEvent("failLevel", std::to_string(12));
  manager->EventLog(EventKey::button_click, "play", "menu");
  manager->EventLog(EventKey::AD, {{"a", "x"}, {"b", "y"}});
  ASSERT_EQ(analytics.events().size(), 3u);
  EXPECT_EQ(analytics.events()[0].name, "failLevel");
  EXPECT_EQ(analytics.events()[0].params, (std::map<std::string, std::string>{{"12", "1"}}));
  EXPECT_EQ(analytics.events()[1].name, "button_click");
  EXPECT_EQ(analytics.events()[1].params, (std::map<std::string, std::string>{{"play", "menu"}}));
  EXPECT_EQ(analytics.events()[2].name, "AD");
  EXPECT_EQ(analytics.events()[2].params.size(), 2u);
}

// Rewarded readiness is reported as true although no frame has run and nothing is loaded, so
// callers cannot rely on it: a request at this point still answers false.
TEST_F(AdsManagerTest, FixedAnswers) {
  Build();
  EXPECT_FALSE(manager->HasShowMoreGame());
  manager->ShowMoreGame();
  EXPECT_TRUE(manager->HasShowMoreGame());
  EXPECT_EQ(manager->GetRank(), 0);
  EXPECT_TRUE(manager->IsReadyRewardedVideo());
}

TEST_F(AdsManagerTest, EachRateRunsItsOwnReviewToTheEnd) {
  Build();
  // The request count is shared by the whole process, so only its increase is compared.
  const int before = engine::ReviewPrompt::requestCount();
  manager->Rate();
  // Starts before any frame has run, so two reviews are under way together and each must finish by
  // itself.
  manager->Rate();
  EXPECT_EQ(manager->reviewsStarted(), 2);
  Run(0.2);
  EXPECT_EQ(manager->reviewsFinished(), 2);
  EXPECT_EQ(engine::ReviewPrompt::requestCount(), before + 2);
}

// With no prompt to show, the whole step completes inside the call: the answer is stored as 1
// under the key and ads are switched back on.
TEST_F(AdsManagerTest, TrackingGateRecordsTheAnswerWhenNoPromptIsNeeded) {
  Build();
  manager->adsEnabled = false;
  EXPECT_FALSE(manager->IsAttOpened());
  manager->CheckIos14();
  EXPECT_TRUE(manager->IsAttOpened());
  EXPECT_EQ(prefs.GetInt(AdsManager::kAttKey), 1);
  EXPECT_TRUE(manager->adsEnabled);
}

// Pins the exact text, because these names are sent as placements; renaming one changes what the
// network is told.
TEST(RewardedPlacementNames, AreWhatTheNetworkReceives) {
  EXPECT_STREQ(RewardedPlacementName(RewardedPlacement::Revive), "Revive");
  EXPECT_STREQ(RewardedPlacementName(RewardedPlacement::Finish), "Finish");
  EXPECT_STREQ(RewardedPlacementName(RewardedPlacement::Coin), "Coin");
  EXPECT_STREQ(RewardedPlacementName(RewardedPlacement::TryBall), "TryBall");
  EXPECT_STREQ(RewardedPlacementName(RewardedPlacement::Fly), "Fly");
  EXPECT_STREQ(RewardedPlacementName(RewardedPlacement::Collect), "Collect");
  EXPECT_STREQ(RewardedPlacementName(RewardedPlacement::Promotion), "Promotion");
}

}  // namespace
}  // namespace Quib::Application::testing
