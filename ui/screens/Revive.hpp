#pragma once
#include "ui/screens/Screen.hpp"

namespace Quib::Entities {
class Button;
class Text;
}  // namespace Quib::Entities

namespace Quib::Application::Screens {

/// The second-chance offer after the ball is lost without a spare life: five seconds to watch
/// a video and go on racing, else the result screen follows.
class Revive : public Screen {
 public:
  struct Buttons {
    Quib::Entities::Button* action = nullptr;
    Quib::Entities::Button* close = nullptr;
  };
  struct Texts {
    Quib::Entities::Text* text = nullptr;
  };

  Buttons buttons;
  Texts texts;
  Quib::Entities::Text* textCountDown = nullptr;
  Quib::Entities::Button* imgCircle = nullptr;
  Quib::Node* imgProgress = nullptr;

  int countDownSeconds = 5;
  float timeLeft = 5;
  /// The count-down is stopped: a video was asked for, or the offer is being taken or closed.
  bool paused = false;
  /// Coins a paid revive costs (content sets it).
  int reviveCost = 0;

  static constexpr float kCountDown = 5;
  /// The first text shows the whole count a moment before the ring starts to empty.
  static constexpr float kStartTime = 5.5f;

  Revive();
  void OnStart() override;
  bool CustomShow() override;
  bool CustomHide() override;
  void OnAction();
  void OnClose();
  void OnBuy();
  void OnReviveVideoResult(bool ok);

  /// The offer was closed and the race is ending.
  bool closing() const { return closing_; }

 protected:
  void Update() override;

 private:
  void GoToFinish();
  void ResumeAfterVideo();
  void ResumeAfterBuy();
  void RewindCamera(bool countRevive);
  void RespawnCharacter();
  void TweenFieldOfView(float target, double time);
  bool InOffer() const;
  bool closing_ = false;
  /// A revive was taken (video or coins): nothing may close the offer any more.
  bool resuming_ = false;
};

}  // namespace Quib::Application::Screens
