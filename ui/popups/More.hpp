#pragma once
#include <memory>

#include "ui/popups/Popup.hpp"

namespace engine {
struct Sprite;
}

namespace Quib::Application::UI {
class Button;
}

namespace Quib::Application::Popups {

/// The options popup: icon buttons for the sound, music and vibration switches, and the
/// game-services and social buttons, which have nothing to reach on this platform.
class More : public Popup {
 public:
  using SpritePtr = std::shared_ptr<engine::Sprite>;
  struct Sprites {
    SpritePtr soundEnable, soundDisable, musicEnable, musicDisable, vibrationEnable, vibrationDisable;
  };
  struct Buttons {
    UI::Button* vibration = nullptr;
    UI::Button* sound = nullptr;
    UI::Button* music = nullptr;
  };
  struct Texts {};

  Sprites sprites;
  Buttons buttons;
  Texts texts;

  void OnShow() override;
  void RefreshIcons();
  void RefreshSoundIcon();
  void RefreshMusicIcon();
  void RefreshVibrationIcon();
  void OnSound();
  void OnMusic();
  void OnVibration();
  void OnServices();
  void OnFacebook();
  void OnTwitter();
  void OnClose() { Hide(nullptr); }
};

}  // namespace Quib::Application::Popups
