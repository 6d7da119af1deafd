/*
 * Flips the global sound, music and vibration switches and keeps each button's icon in step with
 * them. The popup stores no switch state: each refresh reads the current value and hands it to
 * ShowSwitch, which picks the sprite.
 */
#include "ui/popups/More.hpp"

#include "framework/Music.hpp"
#include "framework/Node_Misc.hpp"
#include "framework/Sound.hpp"
#include "framework/Vibration.hpp"
#include "services/AdsManager.hpp"
#include "services/Media.hpp"
#include "ui/Button.hpp"

namespace Quib::Application::Popups {

namespace {
// The icon for a switch state: on, off, or (any other value) left as it is.
template <class State>
void ShowSwitch(UI::Button* button, State state, const More::SpritePtr& on, const More::SpritePtr& off) {
  if (!button) return;
  if (state == State::DISABLE) ChangeSprite(button->icon, off, true);
  if (state == State::ENABLE) ChangeSprite(button->icon, on, true);
}
}  // namespace

void More::OnShow() {
  Popup::OnShow();
  // The settings popup changes the same switches, so the icons are read afresh on every showing.
  RefreshIcons();
}

void More::RefreshIcons() {
  RefreshVibrationIcon();
  RefreshSoundIcon();
  RefreshMusicIcon();
}

void More::RefreshSoundIcon() {
  ShowSwitch(buttons.sound, Quib::Sound::GetState(), sprites.soundEnable, sprites.soundDisable);
}

void More::RefreshMusicIcon() {
  ShowSwitch(buttons.music, Quib::Music::GetState(), sprites.musicEnable, sprites.musicDisable);
}

void More::RefreshVibrationIcon() {
  ShowSwitch(buttons.vibration, Quib::Vibration::GetState(), sprites.vibrationEnable, sprites.vibrationDisable);
}

void More::OnSound() {
  // Flip first, then refresh: the refresh reads the state back, so the other order would draw the
  // old icon.
  Quib::Sound::ChangeState();
  RefreshSoundIcon();
}

void More::OnMusic() {
  Quib::Music::ChangeState();
  RefreshMusicIcon();
}

void More::OnVibration() {
  Quib::Vibration::ChangeState();
  RefreshVibrationIcon();
}

void More::OnServices() {
  // Without an ads manager the tap does nothing.
  if (AdsManager* ads = AdsManager::Ins()) ads->ShowLeaderboard();
}

void More::OnFacebook() { Quib::Platform::Media::OpenFacebook(); }
void More::OnTwitter() { Quib::Platform::Media::OpenTwitter(); }

}  // namespace Quib::Application::Popups
