/*
 * Checks small platform services one by one, then the overlay shown during a video. Much of their
 * state is static and outlives a test, so the tests reset it first or compare a count with its
 * earlier value. Only the overlay test has to run engine frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/platform/AdNetwork.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "engine/ui/Text.hpp"
#include "services/ATTrackingMgr.hpp"
#include "services/AdVideoOverlay.hpp"
#include "services/CloudServices.hpp"
#include "services/ListShuffle.hpp"
#include "services/Media.hpp"
#include "services/Services.hpp"

namespace Quib::Application::testing {
namespace {

// The callback runs once inside the request and is kept, so the native message runs it a second
// time.
TEST(ATTrackingMgr, AnswersBeforeReturningAndAgainOnTheNativeAnswer) {
  int calls = 0;
  Platform::ATTrackingMgr::RequestIDFA([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  engine::Engine eng;
  auto* mgr = engine::GameObject::Create("att")->AddComponent<Platform::ATTrackingMgr>();
  mgr->RequestIDFACallBack("granted");
  EXPECT_EQ(calls, 2);
  // The callback refers to the local counter, so nothing may call it after this test returns.
  Platform::ATTrackingMgr::Clear();
  EXPECT_FALSE(Platform::ATTrackingMgr::NeedShowAtt());
}

// The getters ignore what was registered: coins was given 5 yet reads as 1, just like a key that
// was never added. Default without arguments empties the shared table, at the start to drop
// leftovers and at the end as a check.
TEST(CloudServices, ParametersReadAsOneWhateverTheDefaults) {
  using P = Platform::CloudServices::Parameters;
  P::Default();
  EXPECT_TRUE(P::Default("coins", "5"));
  EXPECT_FALSE(P::Default("coins", "6")) << "a key is registered once";
  EXPECT_EQ(P::GetInt("coins"), 1);
  EXPECT_EQ(P::GetString("coins"), "1");
  EXPECT_EQ(P::GetFloat("missing"), 1.0f);
  EXPECT_EQ(P::GetDouble("missing"), 1.0);
  P::Default();
  EXPECT_TRUE(P::parameters().empty());
}

// The first automatic connect sets the flag silently, and a manual one is silent too. Only an
// automatic connect that finds the flag already set answers, and it answers false.
TEST(Services, ConnectAnswersOnlyARepeatedAutomaticConnect) {
  Platform::Services::connections = false;
  std::vector<bool> got;
  auto cb = [&](bool ok) { got.push_back(ok); };
  Platform::Services::Connect(true, cb);
  EXPECT_TRUE(got.empty());
  EXPECT_TRUE(Platform::Services::connections);
  Platform::Services::Connect(false, cb);
  EXPECT_TRUE(got.empty());
  Platform::Services::Connect(true, cb);
  EXPECT_EQ(got, std::vector<bool>{false});
}

TEST(Media, FirstReviewOnlyRecordsTheOfferLaterOnesGoToTheStore) {
  // Never passed to Media, yet it is the store Media writes to, so it must exist before the first
  // call.
  engine::PreferenceStore prefs;
  const int before = Platform::Media::storeOpenCount();
  Platform::Media::OpenReview();
  EXPECT_EQ(prefs.GetInt(Platform::Media::kReviewKey), 1);
  EXPECT_EQ(Platform::Media::storeOpenCount(), before);
  Platform::Media::OpenReview();
  EXPECT_EQ(Platform::Media::storeOpenCount(), before + 1);
}

// The order is random and is not checked. Comparing a sorted copy shows that nothing was lost or
// duplicated, and an empty list must pass through without trouble.
TEST(ListShuffle, KeepsEveryElement) {
  engine::Engine eng(11);
  std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
  ListShuffle::Shuffle(list);
  std::vector<int> sorted = list;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  std::vector<int> empty;
  ListShuffle::Shuffle(empty);
}

TEST(AdVideoOverlay, ShowsTheCountDownOnlyWhileAnAdIsOnScreen) {
  engine::Engine eng;
  auto* net = engine::AdNetwork::Install(eng, {engine::AdMode::Fill, 0.1, 3.0});
  eng.scene().BeginBuild();
  engine::GameObject* root = engine::GameObject::CreateUI("overlay");
  engine::GameObject* panel = engine::GameObject::CreateUI("panel", &root->transform());
  auto* count = engine::GameObject::CreateUI("count", &panel->transform())->AddComponent<engine::Text>();
  // Sits on the root and not on the panel it hides, so its own object stays active while the panel
  // is off.
  auto* overlay = root->AddComponent<AdVideoOverlay>();
  overlay->panel = panel;
  overlay->countDown = count;
  eng.scene().EndBuild();
  auto run = [&](double s) {
    for (int i = 0; i < int(s * 60); ++i) eng.Frame(1.0 / 60.0);
  };
  run(0.1);
  EXPECT_FALSE(panel->activeSelf());
  net->Initialize({});
  run(0.2);
  net->Load(engine::AdFormat::Rewarded, "unit");
  run(0.2);
  net->Show(engine::AdFormat::Rewarded, "unit", "Revive");
  // About 2.4 s of the 3 s video remain, and the text shows 3, so the count is rounded up.
  run(0.6);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(count->text, "3");
  // Brings the total to about 3.6 s, past the end of the video, so the panel must be hidden again.
  run(3.0);
  EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace Quib::Application::testing
