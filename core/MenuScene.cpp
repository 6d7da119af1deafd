/*
 * Handles the start menu's button presses: they go through Click for the sound before their own
 * action, and the sound button's icon is redrawn from the current sound state.
 */
#include "core/MenuScene.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Image.hpp"
#include "framework/Button.hpp"
#include "framework/Node_Misc.hpp"
#include "framework/Sound.hpp"
#include "services/AdsManager.hpp"

namespace Quib::Application {

void MenuScene::Click() { Quib::Sound::Play(buttonSound, 1, 1); }

void MenuScene::BtnPlay() {
  Click();
  engine::Engine::Get().LoadScene(kGameScene);
}

void MenuScene::BtnRateOn() {
  Click();
  if (AdsManager* ads = AdsManager::Ins()) ads->Rate();
}

void MenuScene::BtnShop() { Click(); }

void MenuScene::BtnSound() {
  Click();
  Quib::Sound::ChangeState();
  // Has to follow ChangeState: the icon is chosen from the state as it is now.
  RefreshSoundIcon();
}

void MenuScene::BtnMoreOn() {
  Click();
  // Without an ads manager the press still clicks and does nothing more.
  if (AdsManager* ads = AdsManager::Ins()) ads->ShowMoreGame();
}

void MenuScene::RefreshSoundIcon() {
  if (!btnSound) return;
  const bool on = Quib::Sound::GetState() == Quib::Sound::State::ENABLE;
  Quib::ChangeSprite(btnSound, on ? spSoundOn : spSoundOff);
}

}  // namespace Quib::Application
