#pragma once
#include "ui/popups/Popup.hpp"

namespace Quib::Entities {
class Button;
class ToggleButton;
}  // namespace Quib::Entities

namespace Quib::Application::Popups {

/// The settings of the state SETTING: sound, music and vibration switches (acting on press),
/// the game's social page and the review prompt. Closing returns to the menu.
class Setting : public Popup {
 public:
  struct Buttons {
    Quib::Entities::ToggleButton* btnSound = nullptr;
    Quib::Entities::ToggleButton* btnMusic = nullptr;
    Quib::Entities::ToggleButton* btnVibrator = nullptr;
    Quib::Entities::Button* btnClose = nullptr;
    Quib::Entities::Button* btnFacebook = nullptr;
    Quib::Entities::Button* btnRate = nullptr;
  };

  Buttons buttons;

  void OnStart() override;
  bool CustomShow() override;
  bool CustomHide() override;

  void OnSound();
  void OnMusic();
  void OnVibrator();
  void OnClose();
  void BackToMenu();
  void OnFacebook();
  void OnRate();

 private:
  void RefreshToggles();
};

}  // namespace Quib::Application::Popups
