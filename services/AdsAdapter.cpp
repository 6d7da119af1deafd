/*
 * Turns the ad network's events into one boolean answer per request. Init registers the handlers
 * and starts the network, whose ready event then triggers the first loads. A show request is
 * refused at once or parked as a callback with a pending flag, and a later hidden or
 * display-failed event answers it and loads the next ad. The two full-screen formats keep separate
 * pending flags and retry counters, but closing either one moves the shared interstitial
 * cool-down.
 */
#include "services/AdsAdapter.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/platform/AdNetwork.hpp"
#include "services/TimeUtil.hpp"

namespace Quib::Application {

// The stand-in network accepts any strings; these have the shapes the real SDK wants.
std::string AdsAdapter::sdkKey =
    "qB7v_Rk2Lw9XoP4mTz1Hn8Yc3Fd6Ja5Ue0Gs2Vi7Kb4Nh9Qr1Wt6Ey3Mo8Zx5Cl0Ap2Sd7Fg4Hj9Kk1Ll6-Mnb";
std::string AdsAdapter::rewardedAdUnitId = "5b2c9e0d41f7a386";
std::string AdsAdapter::interstitialAdUnitId = "c80e1f6a3d92b745";
std::string AdsAdapter::bannerAdUnitId = "0f4d7b2e96a1c358";

namespace {

// Every network callback goes through a weak handle: the network outlives scene objects.
template <class F>
auto Guard(AdsAdapter* self, F f) {
  // The returned lambda takes and ignores any arguments, so one wrapper fits callbacks of
  // different signatures; it does nothing once the adapter is gone.
  return [ref = engine::Ref<AdsAdapter>(self), f](auto&&...) {
    if (AdsAdapter* a = ref.get()) f(*a);
  };
}

}  // namespace

engine::AdNetwork* AdsAdapter::Network() const { return engine::AdNetwork::TryGet(); }

// The clamp bounds both the wait and the shift. Callers count the failure first, so the first one
// gives 1 << 1 = 2 s, and the sixth and later ones give 64 s.
double AdsAdapter::RetryDelay(int attempt) { return double(1 << std::clamp(attempt, 0, 6)); }

void AdsAdapter::Init() {
  nextInterstitialTime = TimeUtil::NowUnixSeconds() + kStartCooldown;
  sdkReady = false;
  engine::Log::Debug("ads adapter: initialising");
  engine::AdNetwork* net = Network();
  if (!net) {
    engine::Log::Warn("ads adapter: no ad network; every request answers false");
    return;
  }
  // Set only once a network was found; OnDestroy relies on it to leave the handlers alone if this
  // adapter registered none.
  initCalled_ = true;

  engine::AdCallbacks rewarded;
  rewarded.loaded = Guard(this, [](AdsAdapter& a) { a.OnRewardedLoaded(); });
  rewarded.loadFailed = Guard(this, [](AdsAdapter& a) { a.OnRewardedLoadFailed(); });
  rewarded.displayFailed = Guard(this, [](AdsAdapter& a) { a.OnRewardedDisplayFailed(); });
  rewarded.rewardReceived = Guard(this, [](AdsAdapter& a) { a.OnRewardedReceivedReward(); });
  rewarded.hidden = Guard(this, [](AdsAdapter& a) { a.OnRewardedHidden(); });
  net->SetCallbacks(engine::AdFormat::Rewarded, std::move(rewarded));

  engine::AdCallbacks interstitial;
  interstitial.loaded = Guard(this, [](AdsAdapter& a) { a.OnInterstitialLoaded(); });
  interstitial.loadFailed = Guard(this, [](AdsAdapter& a) { a.OnInterstitialLoadFailed(); });
  interstitial.displayFailed = Guard(this, [](AdsAdapter& a) { a.OnInterstitialDisplayFailed(); });
  interstitial.hidden = Guard(this, [](AdsAdapter& a) { a.OnInterstitialHidden(); });
  net->SetCallbacks(engine::AdFormat::Interstitial, std::move(interstitial));

  // Comes after both SetCallbacks calls, because the ready event starts loads whose results need
  // those handlers in place.
  net->Initialize(Guard(this, [](AdsAdapter& a) { a.OnSdkInitialized(); }));
}

void AdsAdapter::OnDestroy() {
  if (!initCalled_) return;
  if (engine::AdNetwork* net = Network()) {
    net->SetCallbacks(engine::AdFormat::Rewarded, {});
    net->SetCallbacks(engine::AdFormat::Interstitial, {});
  }
}

void AdsAdapter::OnSdkInitialized() {
  noThanksCount = 0;
  sdkReady = true;
  LoadInterstitial();
  LoadRewardedAd();
  LoadBanner();
}

void AdsAdapter::LoadRewardedAd() {
  if (engine::AdNetwork* net = Network()) net->Load(engine::AdFormat::Rewarded, rewardedAdUnitId);
}

void AdsAdapter::LoadInterstitial() {
  if (engine::AdNetwork* net = Network()) net->Load(engine::AdFormat::Interstitial, interstitialAdUnitId);
}

void AdsAdapter::LoadBanner() {
  if (engine::AdNetwork* net = Network()) {
    net->CreateBanner(bannerAdUnitId);
    // Hidden right after creation, so the banner stays off screen until ShowBanner is called.
    net->HideBanner(bannerAdUnitId);
  }
}

// --- rewarded video ---

void AdsAdapter::ShowRewardVideoAd(const std::string& placement, Callback callback) {
  if (rewardPending_) {
    // The first request keeps its callback: a second press must not steal its reward.
    engine::Log::Debug("ads adapter: rewarded video already on its way; ", placement, " refused");
    if (callback) callback(false);
    return;
  }
  engine::AdNetwork* net = Network();
  if (!net || !net->IsReady(engine::AdFormat::Rewarded, rewardedAdUnitId)) {
    engine::Log::Debug("ads adapter: no rewarded video ready for ", placement);
    if (callback) callback(false);
    return;
  }
  engine::Log::Debug("ads adapter: rewarded video filled, showing at ", placement);
  // Callback and flags are set before Show, so an outcome reported from inside that call still
  // finds its request.
  rewardCallback = std::move(callback);
  rewardPending_ = true;
  rewardEarned = false;
  noThanksCount = 0;
  net->Show(engine::AdFormat::Rewarded, rewardedAdUnitId, placement);
}

void AdsAdapter::AnswerRewarded(bool ok) {
  if (!rewardPending_) return;
  rewardPending_ = false;
  rewardEarned = false;
  // The flag and the slot are emptied before the callback runs, so the callback may request
  // another video without being refused as pending or having its new callback overwritten.
  if (Callback cb = std::exchange(rewardCallback, nullptr)) cb(ok);
}

// A successful load ends the run of failures, so the next failure waits 2 s again.
void AdsAdapter::OnRewardedLoaded() { rewardedRetryAttempt = 0; }

void AdsAdapter::OnRewardedLoadFailed() {
  ++rewardedRetryAttempt;
  RunAfter(RetryDelay(rewardedRetryAttempt), [this] { LoadRewardedAd(); });
}

void AdsAdapter::OnRewardedDisplayFailed() {
  LoadRewardedAd();
  AnswerRewarded(rewardEarned);
}

void AdsAdapter::OnRewardedReceivedReward() {
  // A reward arriving with no request waiting is dropped.
  if (rewardPending_) rewardEarned = true;
}

void AdsAdapter::OnRewardedHidden() {
  // Set before the answer, so an interstitial requested from the callback already meets the
  // cool-down. Closed at 1000, the video blocks interstitials through 1030; 1031 is the first
  // second that passes.
  nextInterstitialTime = TimeUtil::NowUnixSeconds() + kRewardedCooldown;
  AnswerRewarded(rewardEarned);
  LoadRewardedAd();
}

// --- interstitial ---

void AdsAdapter::ShowInterstitial(const std::string& placement, Callback callback) {
  engine::AdNetwork* net = Network();
  const int64_t now = TimeUtil::NowUnixSeconds();
  if (interstitialPending_ || !net || !net->IsReady(engine::AdFormat::Interstitial, interstitialAdUnitId) ||
      now <= nextInterstitialTime) {
    if (callback) callback(false);
    return;
  }
  engine::Log::Debug("ads adapter: interstitial filled, showing at ", placement);
  interstitialCallback = std::move(callback);
  interstitialPending_ = true;
  net->Show(engine::AdFormat::Interstitial, interstitialAdUnitId, placement);
}

void AdsAdapter::ShowNothankIntAd(Callback callback) {
  ++noThanksCount;
  if (noThanksCount >= 2) {
    // The count restarts even if ShowInterstitial then refuses, so a refusal during the cool-down
    // costs two more calls before the next try. A rewarded video that is shown also restarts it.
    noThanksCount = 0;
    ShowInterstitial("nothank", std::move(callback));
    return;
  }
  if (callback) callback(false);
}

void AdsAdapter::AnswerInterstitial(bool ok) {
  // Later events for a request already answered stop here, which keeps the callback to a single
  // run.
  if (!interstitialPending_) return;
  interstitialPending_ = false;
  if (Callback cb = std::exchange(interstitialCallback, nullptr)) cb(ok);
}

void AdsAdapter::OnInterstitialLoaded() { interstitialRetryAttempt = 0; }

void AdsAdapter::OnInterstitialLoadFailed() {
  ++interstitialRetryAttempt;
  RunAfter(RetryDelay(interstitialRetryAttempt), [this] { LoadInterstitial(); });
}

void AdsAdapter::OnInterstitialDisplayFailed() {
  AnswerInterstitial(false);
  LoadInterstitial();
}

void AdsAdapter::OnInterstitialHidden() {
  nextInterstitialTime = TimeUtil::NowUnixSeconds() + kInterstitialCooldown;
  // True means only that the ad was shown and closed; unlike the rewarded format, there is no
  // reward to check.
  AnswerInterstitial(true);
  LoadInterstitial();
}

// --- banner ---

void AdsAdapter::ShowBanner() {
  engine::Log::Debug("ads adapter: show banner");
  // A call made before the network is ready is dropped, not queued, so the caller has to ask again
  // later.
  if (!sdkReady) return;
  if (engine::AdNetwork* net = Network()) net->ShowBanner(bannerAdUnitId);
}

void AdsAdapter::HideBanner() {
  engine::Log::Debug("ads adapter: hide banner");
  if (!sdkReady) return;
  if (engine::AdNetwork* net = Network()) net->HideBanner(bannerAdUnitId);
}

}  // namespace Quib::Application
