#pragma once
#include "ui/screens/Screen.hpp"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Quib::Entities {
class Button;
}

namespace Quib::Application::Screens {

/// The screen between races: the bottom bar (play, store, settings) or, after a quick
/// restart, a tap hint; starts a race with the opening animation.
class Menu : public Screen {
 public:
  struct Buttons {
    Quib::Entities::Button* btnPlay = nullptr;
    Quib::Entities::Button* btnStore = nullptr;
    Quib::Entities::Button* btnSetting = nullptr;
  };
  struct RedDot {
    Quib::Node* store = nullptr;
  };

  /// Covers the view at a scene change, then fades out.
  Quib::Node* background = nullptr;
  /// The bottom bar.
  Quib::Node* ndButtom = nullptr;
  Buttons buttons;
  /// Shown instead of the bar after a quick restart.
  Quib::Node* tutorial = nullptr;
  RedDot redDot;
  engine::Animator* kaichangAni = nullptr;
  Quib::Node* kaichang = nullptr;

  static constexpr double kFadeWait = 0.5;
  static constexpr double kFadeTime = 0.2;
  static constexpr double kBarSlide = 0.3;
  static constexpr double kBarOut = 0.15;
  static constexpr double kHideTime = 0.2;

  void OnStart() override;
  bool CustomShow() override;
  bool CustomHide() override;

  void ShowMenu();
  void HideMenu();
  void RefreshRedDot();
  void OnPlay();
  void OnShop();
  void OnSetting();
  void OnRate();
  void OnFacebook();
  void OnMore();
  void OnTop();
  void OnNextScreen();

 private:
  void SlideInBottomBar();
  void StartButtonIdle();
};

}  // namespace Quib::Application::Screens
