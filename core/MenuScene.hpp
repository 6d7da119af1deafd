/*
 * Holds the menu's button handlers and the references they use; the icon is set once at Start and
 * again after the sound button toggles the state.
 */
#pragma once
#include <memory>

#include "engine/core/Behaviour.hpp"

namespace engine {
class AudioSource;
struct Sprite;
}  // namespace engine
namespace Quib::Entities {
class Button;
}

namespace Quib::Application {

/// The start-menu scene's buttons.
class MenuScene : public engine::Behaviour {
 public:
  // May stay null: RefreshSoundIcon then returns without touching a sprite.
  Quib::Entities::Button* btnSound = nullptr;
  std::shared_ptr<engine::Sprite> spSoundOn;
  std::shared_ptr<engine::Sprite> spSoundOff;
  engine::AudioSource* buttonSound = nullptr;

  /// Build index of the game scene.
  static constexpr int kGameScene = 1;

  void BtnPlay();
  void BtnTopOn() {}
  void BtnRateOn();
  void BtnShop();
  void BtnSound();
  void BtnMoreOn();
  void RefreshSoundIcon();

 protected:
  void Start() override { RefreshSoundIcon(); }

 private:
  void Click();
};

}  // namespace Quib::Application
