#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"

namespace Quib::Application {

class AdsAdapter;

/// Why a rewarded video is asked for; the name is the placement the network receives.
enum class RewardedPlacement { Revive = 0, Finish = 1, Coin = 2, TryBall = 3, Fly = 4, Collect = 5, Promotion = 6 };
const char* RewardedPlacementName(RewardedPlacement placement);

/// Structured analytics events (EventLog); the event name is the member's name.
enum class EventKey { AD = 0, button_click = 1, TiXianUI = 2, TiXianStep = 3, Trunplate = 4, ItemRotate = 5, ItemRefresh = 6 };
const char* EventKeyName(EventKey key);

/// The one way out of the game to ads, analytics, the review prompt and the social page.
/// Every ad outcome comes back as one boolean through the caller's callback.
class AdsManager : public engine::Behaviour {
 public:
  using Callback = std::function<void(bool)>;

  static AdsManager* instance;
  /// Build settings.
  static std::string analyticsKey;
  static std::string socialPageLink;
  static std::string versionName;
  /// The preference that records the tracking-authorization answer.
  static constexpr const char* kAttKey = "_quibAtt";

  bool moreGameShown = false;
  /// Gates interstitials and the banner; set by InitAd.
  bool adsEnabled = false;
  /// The adapter on the same scene (editor reference).
  engine::Ref<AdsAdapter> ads;

  static AdsManager* Ins() { return instance; }

  void Init();
  void InitAd();
  bool IsAttOpened() const;
  void SetAttOpened(int value);
  /// Asks for tracking authorization first where the platform wants it; nothing calls it here.
  void CheckIos14();
  void RequestIDFA();
  void OnTrackingAnswered();

  /// `placement` is a RewardedPlacement name. True only for a video that earned its reward.
  void ShowRewardedVideo(const std::string& placement, Callback callback);
  void ShowRewardedVideo(RewardedPlacement placement, Callback callback);
  bool IsReadyRewardedVideo() const { return true; }
  /// With ads disabled the callback gets false at once: no ad was shown.
  void ShowInterstitial(const std::string& placement, Callback callback);
  void FillInterstitialAd() {}
  void ShowBanner();
  void HideBanner();
  void ShowDLVideo(int a, int b);
  void HideDLVideo();

  /// The event `name` with the one parameter {param: "1"}.
  void AfEvent(const std::string& name, const std::string& param);
  void EventLog(EventKey key, const std::map<std::string, std::string>& parameters);
  void EventLog(EventKey key, const std::string& first, const std::string& second);

  /// Starts a review routine (each call its own).
  void Rate();
  void OpenFacebook();
  void OpenApplication(const std::string& id, const std::string& bundle) {}
  void ShowMoreGame() { moreGameShown = true; }
  bool HasShowMoreGame() const { return moreGameShown; }
  void ShowLeaderboard() {}
  void UploadScore(int board, int score) {}
  int GetRank() const { return 0; }
  void SetVibrator() {}

  /// Review routines started and finished so far (tests and logs).
  int reviewsStarted() const { return reviewsStarted_; }
  int reviewsFinished() const { return reviewsFinished_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  int reviewsStarted_ = 0;
  int reviewsFinished_ = 0;
};

}  // namespace Quib::Application
