#pragma once
#include <array>
#include <memory>
#include <vector>

#include "ui/screens/Screen.hpp"

namespace engine {
class Animator;
struct Sprite;
}  // namespace engine

namespace Quib::Entities {
class Button;
class Text;
}  // namespace Quib::Entities

namespace Quib::Application::Screens {

/// The daily check-in: seven day cells, today's coins, a plain claim and a five-fold claim
/// after a rewarded video. The day moves on by one for a return within 48 hours and starts
/// over after a longer absence. A claim plays the completion animation, then the screen closes
/// back to where the game came from.
class Promotion : public Screen {
 public:
  struct Texts {};
  struct Buttons {
    /// Claims five times the amount after a rewarded video.
    Quib::Entities::Button* btnVideo = nullptr;
    Quib::Entities::Button* btnGet = nullptr;
  };

  static constexpr const char* kTimeKey = "promotion.time";
  static constexpr const char* kIndexKey = "promotion.index";
  static constexpr const char* kCountDownKey = "promotion.bcDay";
  static constexpr int kDays = 7;
  /// The video claim pays this many times the day's amount.
  static constexpr int kVideoFactor = 5;
  /// How long the completion animation plays before the screen closes.
  static constexpr double kCompleteTime = 1.5;

  Texts texts;
  Buttons buttons;
  Quib::Node* background = nullptr;
  /// The seven day cells, siblings in day order.
  std::vector<Quib::Node*> elements;
  /// The day shown, 0 to 6.
  int dayIndex = 0;
  /// The completion animation (bool "aniPlay").
  engine::Animator* ani = nullptr;
  Quib::Node* imgDay = nullptr;
  Quib::Entities::Text* textReward = nullptr;
  /// Today's picture, by day.
  std::vector<std::shared_ptr<engine::Sprite>> spDays;
  /// Coins of each day.
  std::array<int, kDays> reward{50, 100, 150, 200, 300, 500, 1000};

  /// More than 24 hours since the last new day was shown.
  virtual bool State() const;
  int GetIndex() const { return dayIndex; }

  void OnStart() override;
  bool CustomShow() override;
  bool CustomHide() override;
  void OnShow() override;
  /// Safe to run twice: the framework runs it again after CustomHide.
  void OnHide() override;

  void OnSign();
  void OnVideo();
  void OnVideoResult(bool ok);
  /// Completion animation, then closing.
  void OnComplete();
  void OnClose();
  void EndCompleteAnim();
  void CloseToPrevious();

  /// Takes this showing's one claim: false when it was taken already or a video claim is on
  /// its way. Switches every claim control off.
  bool BeginClaim();
  bool claimed() const { return claimed_; }
  bool videoPending() const { return videoPending_; }

 private:
  void SetClaimControls(bool on);
  bool claimed_ = false;
  bool videoPending_ = false;
  bool completing_ = false;
};

}  // namespace Quib::Application::Screens
