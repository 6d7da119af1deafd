/*
 * Connects the settings buttons to the global sound, music and vibration switches and to the ads
 * manager's social and rating calls. The switches hold the state; the toggles only mirror it,
 * through RefreshToggles on showing and after each press. Closing passes BackToMenu as the hide
 * action, which runs through CustomHide and FinishHide.
 */
#include "ui/popups/Setting.hpp"

#include "core/Controller.hpp"
#include "core/Environment.hpp"
#include "engine/audio/AudioSource.hpp"
#include "framework/Button.hpp"
#include "framework/Music.hpp"
#include "framework/Sound.hpp"
#include "framework/ToggleButton.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Vibration.hpp"
#include "services/AdsManager.hpp"
#include "ui/NodeVisibility.hpp"

namespace Quib::Application::Popups {

void Setting::OnStart() {
  Popup::OnStart();
  if (buttons.btnSound) buttons.btnSound->pointerDown.AddListener([this] { OnSound(); });
  if (buttons.btnMusic) buttons.btnMusic->pointerDown.AddListener([this] { OnMusic(); });
  if (buttons.btnVibrator) buttons.btnVibrator->pointerDown.AddListener([this] { OnVibrator(); });
  if (buttons.btnClose) buttons.btnClose->pointerClick.AddListener([this] { OnClose(); });
  if (buttons.btnFacebook) buttons.btnFacebook->pointerClick.AddListener([this] { OnFacebook(); });
  if (buttons.btnRate) buttons.btnRate->pointerClick.AddListener([this] { OnRate(); });
}

bool Setting::CustomShow() {
  Create(true);
  OnShow();
  Activate(buttons.btnMusic);
  Activate(buttons.btnSound);
  Activate(buttons.btnVibrator);
  // Comes after the toggles are activated, and picks up switch changes made elsewhere since the
  // last showing.
  RefreshToggles();
  return true;
}

void Setting::RefreshToggles() {
  if (buttons.btnMusic) buttons.btnMusic->SetStatus(Quib::Music::GetState() == Quib::Music::State::ENABLE);
  if (buttons.btnSound) buttons.btnSound->SetStatus(Quib::Sound::GetState() == Quib::Sound::State::ENABLE);
  if (buttons.btnVibrator)
    buttons.btnVibrator->SetStatus(Quib::Vibration::GetState() == Quib::Vibration::State::ENABLE);
}

void Setting::OnSound() {
  // The result of ChangeState is taken as the new state, so the toggle is set from it without a
  // second read.
  const bool on = Quib::Sound::ChangeState() == Quib::Sound::State::ENABLE;
  if (buttons.btnSound) buttons.btnSound->SetStatus(on);
  // Only switching sound off goes on to the music source; switching it on ends here.
  if (on || !controller || !controller->environment) return;
  // Pauses the playing source itself; the music switch and its toggle are not touched here.
  if (engine::AudioSource* music = controller->environment->audio.music) music->Pause();
}

void Setting::OnMusic() {
  const bool on = Quib::Music::ChangeState() == Quib::Music::State::ENABLE;
  if (buttons.btnMusic) buttons.btnMusic->SetStatus(on);
}

void Setting::OnVibrator() {
  const bool on = Quib::Vibration::ChangeState() == Quib::Vibration::State::ENABLE;
  if (buttons.btnVibrator) buttons.btnVibrator->SetStatus(on);
}

// Leaving for the menu is tied to this button: a plain Hide(nullptr) closes the popup without
// changing the game state.
void Setting::OnClose() { Hide([this] { BackToMenu(); }); }

void Setting::BackToMenu() {
  if (!controller) return;
  // Set before ChangeState, so the flag is already in place when the switch to MENU runs.
  controller->turnScene = false;
  controller->ChangeState(GameState::MENU, 1);
}

bool Setting::CustomHide() {
  Sequence({Quib::Finish(this, [this] { FinishHide(); })});
  return true;
}

void Setting::OnFacebook() {
  if (AdsManager* ads = AdsManager::Ins()) ads->OpenFacebook();
}

void Setting::OnRate() {
  if (AdsManager* ads = AdsManager::Ins()) ads->Rate();
}

}  // namespace Quib::Application::Popups
