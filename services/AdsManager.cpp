#include "services/AdsManager.hpp"

#include <memory>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/platform/Analytics.hpp"
#include "engine/platform/LinkOpener.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "services/ATTrackingMgr.hpp"
#include "services/AdsAdapter.hpp"

namespace Quib::Application {

AdsManager* AdsManager::instance = nullptr;
std::string AdsManager::analyticsKey = "K7QX2M9TDR4VHB8NC3WZ";
std::string AdsManager::socialPageLink = "https://example.com/ballrace/community";
std::string AdsManager::versionName = "1.0.0";

const char* RewardedPlacementName(RewardedPlacement placement) {
  switch (placement) {
    case RewardedPlacement::Revive: return "Revive";
    case RewardedPlacement::Finish: return "Finish";
    case RewardedPlacement::Coin: return "Coin";
    case RewardedPlacement::TryBall: return "TryBall";
    case RewardedPlacement::Fly: return "Fly";
    case RewardedPlacement::Collect: return "Collect";
    case RewardedPlacement::Promotion: return "Promotion";
  }
  return "";
}

const char* EventKeyName(EventKey key) {
  switch (key) {
    case EventKey::AD: return "AD";
    case EventKey::button_click: return "button_click";
    case EventKey::TiXianUI: return "TiXianUI";
    case EventKey::TiXianStep: return "TiXianStep";
    case EventKey::Trunplate: return "Trunplate";
    case EventKey::ItemRotate: return "ItemRotate";
    case EventKey::ItemRefresh: return "ItemRefresh";
  }
  return "";
}

void AdsManager::Awake() {
  instance = this;
  Init();
}

void AdsManager::OnDestroy() {
  // A new scene brings a new facade; callers must not reach a deleted one meanwhile.
  if (instance == this) instance = nullptr;
}

void AdsManager::Init() {
  // The analytics stand-in takes no client options; the key and version only go to the log.
  engine::Log::Debug("analytics: client started (key ", analyticsKey, ", version ", versionName, ")");
  InitAd();
}

void AdsManager::InitAd() {
  adsEnabled = true;
  if (AdsAdapter* a = ads.get()) a->Init();
}

bool AdsManager::IsAttOpened() const {
  engine::PreferenceStore* prefs = engine::PreferenceStore::TryGet();
  return prefs && prefs->GetInt(kAttKey, 0) == 1;
}

void AdsManager::SetAttOpened(int value) {
  if (engine::PreferenceStore* prefs = engine::PreferenceStore::TryGet()) prefs->SetInt(kAttKey, value);
}

void AdsManager::CheckIos14() {
  if (!IsAttOpened() && !Platform::ATTrackingMgr::NeedShowAtt()) SetAttOpened(1);
  if (IsAttOpened()) {
    InitAd();
    return;
  }
  adsEnabled = false;
  RequestIDFA();
}

void AdsManager::RequestIDFA() {
  Platform::ATTrackingMgr::RequestIDFA([ref = engine::Ref<AdsManager>(this)] {
    if (AdsManager* m = ref.get()) m->OnTrackingAnswered();
  });
}

void AdsManager::OnTrackingAnswered() { InitAd(); }

void AdsManager::ShowRewardedVideo(const std::string& placement, Callback callback) {
  if (AdsAdapter* a = ads.get()) {
    a->ShowRewardVideoAd(placement, std::move(callback));
    return;
  }
  if (callback) callback(false);
}

void AdsManager::ShowRewardedVideo(RewardedPlacement placement, Callback callback) {
  ShowRewardedVideo(std::string(RewardedPlacementName(placement)), std::move(callback));
}

void AdsManager::ShowInterstitial(const std::string& placement, Callback callback) {
  AdsAdapter* a = ads.get();
  if (adsEnabled && a) {
    a->ShowInterstitial(placement, std::move(callback));
    return;
  }
  // No ad was shown, so the answer is false; callers that only wait for the end still go on.
  if (callback) callback(false);
}

void AdsManager::ShowBanner() {
  if (!adsEnabled) return;
  if (AdsAdapter* a = ads.get()) a->ShowBanner();
}

void AdsManager::HideBanner() {
  if (!adsEnabled) return;
  if (AdsAdapter* a = ads.get()) a->HideBanner();
}

void AdsManager::ShowDLVideo(int a, int b) {
  if (AdsAdapter* ad = ads.get()) ad->ShowDLVideo(a, b);
}

void AdsManager::HideDLVideo() {
  if (AdsAdapter* ad = ads.get()) ad->HideDLVideo();
}

namespace {

void Send(const std::string& name, const std::map<std::string, std::string>& params) {
  if (engine::Analytics* a = engine::Analytics::TryGet()) a->Send(name, params);
}

}  // namespace

void AdsManager::AfEvent(const std::string& name, const std::string& param) { Send(name, {{param, "1"}}); }

void AdsManager::EventLog(EventKey key, const std::map<std::string, std::string>& parameters) {
  Send(EventKeyName(key), parameters);
}

void AdsManager::EventLog(EventKey key, const std::string& first, const std::string& second) {
  EventLog(key, std::map<std::string, std::string>{{first, second}});
}

void AdsManager::Rate() {
  // The review service works in two steps that each finish on a later frame: fetch the
  // review information, then run the flow with it. The desktop stand-in never fails.
  ++reviewsStarted_;
  auto step = std::make_shared<int>(0);
  RunRoutine(0, [this, step]() -> double {
    switch ((*step)++) {
      case 0:
        return 0;  // the information request completes on the next frame
      case 1:
        engine::ReviewPrompt::Request();
        return 0;  // the flow completes on the next frame
      default:
        ++reviewsFinished_;
        engine::Log::Info("review prompt: finished");
        return -1;
    }
  });
}

void AdsManager::OpenFacebook() { engine::LinkOpener::Open(socialPageLink); }

}  // namespace Quib::Application
