#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Behaviour.hpp"

namespace engine {
class AdNetwork;
enum class AdError;
}  // namespace engine

namespace Quib::Application {

/// Keeps one rewarded video and one interstitial loaded on the ad network, shows them on
/// request and reports each request's outcome exactly once to the callback that asked.
/// Failed loads retry after 2, 4, ... 64 s (scaled game time); interstitials wait 20 s after
/// start-up and after each interstitial, 30 s after each rewarded video.
class AdsAdapter : public engine::Behaviour {
 public:
  using Callback = std::function<void(bool)>;

  // Build settings: the SDK key and the ad units.
  static std::string sdkKey;
  static std::string rewardedAdUnitId;
  static std::string interstitialAdUnitId;
  static std::string bannerAdUnitId;

  /// Seconds between interstitials after these moments.
  static constexpr int64_t kStartCooldown = 20;
  static constexpr int64_t kInterstitialCooldown = 20;
  static constexpr int64_t kRewardedCooldown = 30;

  /// The waiting request of each format; cleared when it has been answered.
  Callback rewardCallback;
  Callback interstitialCallback;
  /// An interstitial shows only when the local clock is strictly past this (Unix seconds).
  int64_t nextInterstitialTime = 0;
  /// The network reported that it is initialised; banners need it.
  bool sdkReady = false;
  /// The current rewarded show granted its reward.
  bool rewardEarned = false;
  int noThanksCount = 0;
  int rewardedRetryAttempt = 0;
  int interstitialRetryAttempt = 0;

  /// Starts the network and registers the event handlers; nothing without a network.
  void Init();
  /// True only when the video ends with its reward; false at once when none is loaded or a
  /// video is already on its way, else false when it closes without the reward or fails.
  void ShowRewardVideoAd(const std::string& placement, Callback callback);
  /// True when the interstitial closes; false at once when none is loaded, the cool-down is
  /// not over or one is already on its way; false when it fails to display.
  void ShowInterstitial(const std::string& placement, Callback callback);
  /// An interstitial on every second call ("nothank"), false on the others.
  void ShowNothankIntAd(Callback callback);
  void ShowBanner();
  void HideBanner();
  // Downloadable videos do not exist here.
  void InitDLVideo() {}
  void ShowDLVideo(int, int) {}
  void HideDLVideo() {}

  /// A request of that format waits for its outcome.
  bool rewardPending() const { return rewardPending_; }
  bool interstitialPending() const { return interstitialPending_; }

  /// Seconds before the retry that follows `attempt` consecutive failed loads (2^min(6, n)).
  static double RetryDelay(int attempt);

  // Network events (public for the network's callbacks).
  void OnSdkInitialized();
  void OnRewardedLoaded();
  void OnRewardedLoadFailed();
  void OnRewardedDisplayFailed();
  void OnRewardedReceivedReward();
  void OnRewardedHidden();
  void OnInterstitialLoaded();
  void OnInterstitialLoadFailed();
  void OnInterstitialDisplayFailed();
  void OnInterstitialHidden();

 protected:
  void OnDestroy() override;

 private:
  void LoadRewardedAd();
  void LoadInterstitial();
  void LoadBanner();
  void AnswerRewarded(bool ok);
  void AnswerInterstitial(bool ok);
  engine::AdNetwork* Network() const;

  bool rewardPending_ = false;
  bool interstitialPending_ = false;
  bool initCalled_ = false;
};

}  // namespace Quib::Application
