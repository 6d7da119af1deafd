/*
 * Runs the game as a state machine and passes the work of each state to the environment.
 * ChangeState is the way in: it records the old state, tells the listeners and runs the entry
 * action, after which Update calls the matching per-frame method. The rest are small services for
 * other parts, such as messages, pointer position and view bounds. Linked parts may be unset, so
 * they are checked before use. The instance is reachable from OnStart until OnRelease.
 */
#include "core/Controller.hpp"

#include "core/Environment.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/platform/Input.hpp"
#include "engine/render/Camera.hpp"
#include "framework/Music.hpp"
#include "framework/Storage.hpp"
#include "framework/Times.hpp"
#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Vibration.hpp"
#include "racers/Character.hpp"
#include "services/AdsManager.hpp"
#include "ui/screens/Msg.hpp"
#include "ui/screens/Promotion.hpp"
#include "ui/screens/Store.hpp"
#include "ui/screens/Task.hpp"

namespace Quib::Application {

namespace {
Controller* g_ctrl = nullptr;
constexpr const char* kPromotionTime = "promotion.time";
}  // namespace

Controller* Controller::Instance() { return g_ctrl; }

void Controller::OnStart() {
  Entity::OnStart();
  g_ctrl = this;
  state = GameState::NONE;
  elements.curDecoration = elements.decoration;
  // Until the delay has run out the state stays NONE, for which UpdateState does nothing.
  Sequence({Delay(this, kFirstStateDelay), Finish(this, [this] { EnterFirstState(); })});
  if (screens.store) screens.store->Reset();
  if (character) character->Create(true);
}

void Controller::OnRelease() {
  Entity::OnRelease();
  Reset();
  // A newer controller may have taken the pointer already; then it must be left alone.
  if (g_ctrl == this) g_ctrl = nullptr;
}

void Controller::Reset() { elements.Reset(); }

void Controller::EnterFirstState() {
  // Zero doubles as the default, so it means no time was stored yet. The value written is 23 hours
  // 59 minutes in the past, which makes a 24-hour wait end in one minute.
  if (Quib::Storage::GetInt(kPromotionTime, 0) == 0) {
    // The daily check-in falls due one minute after the very first start.
    Quib::Storage::SetInt(kPromotionTime, Quib::Times::Now() + Quib::Times::Minutes(1) - Quib::Times::Hours(24));
    Quib::Storage::Save();
  }
  ChangeState(GameState::MENU, 0);
  // The menu is entered first even when the promotion follows, so that `p` is MENU and going back
  // from the promotion leads there.
  if (screens.promotion && screens.promotion->State()) ChangeState(GameState::PROMOTION, 0);
}

void Controller::ChangeState(GameState next, int argument) {
  // Going back also swaps the two states: from MENU to STORE, one NONE returns to MENU and leaves
  // STORE in `p`, and a second NONE opens STORE again.
  const bool back = next == GameState::NONE;
  if (back) next = p;
  // With no history there is nowhere to go back to.
  if (next == GameState::NONE) return;
  if (next == state) return;
  const GameState old = state;
  p = old;
  state = next;
  engine::Log::Debug("state ", GameStateName(old), " -> ", GameStateName(next));
  // Listeners run when `state` and `p` are already updated but before the entry action below.
  for (size_t i = 0; i < stateListeners.size(); ++i) stateListeners[i](old, next);

  switch (next) {
    case GameState::MENU:
      EnterMenu(argument);
      break;
    case GameState::GAME:
      if (environment) environment->OnGame();
      break;
    case GameState::FINISH:
      if (!environment) break;
      // Back from a store opened over the result: the race was already counted.
      if (back)
        environment->ReturnToFinish();
      else
        environment->OnFinish(argument);
      break;
    case GameState::REVIVE:
      if (environment) environment->OnRevive();
      break;
    case GameState::STORE:
      EnterStore(argument);
      break;
    case GameState::PROMOTION:
      EnterPromotion(argument);
      break;
    case GameState::SETTING:
      if (environment) environment->OnSetting();
      break;
    case GameState::NEWBALL:
    case GameState::NONE:
      break;
  }
}

void Controller::EnterMenu(int argument) {
  // A pause set during play must not outlast it, or the camera would stay put in the next race.
  cameras.pauseFallow = false;
  if (!environment) return;
  environment->OnMenu(argument);
  engine::AudioSource* music = environment->audio.music;
  // Music that is still playing is left alone, so a return to the menu does not restart it.
  if (music && !music->isPlaying()) Quib::Music::Play(music, 0.5, 1);
}

void Controller::EnterStore(int argument) {
  if (!environment) return;
  if (argument == 2)
    environment->OnItem();
  else
    environment->OnStore();
}

void Controller::EnterPromotion(int) {
  if (environment) environment->OnPromotion();
}

void Controller::UpdatePromotionState() {
  if (environment) environment->UpdatePromotion();
}

void Controller::UpdateState() {
  if (!environment) return;
  switch (state) {
    case GameState::MENU:
      environment->UpdateMenu();
      break;
    case GameState::GAME:
      environment->UpdateGame();
      break;
    case GameState::FINISH:
      environment->UpdateFinish();
      break;
    case GameState::REVIVE:
      environment->UpdateRevive();
      break;
    case GameState::PROMOTION:
      UpdatePromotionState();
      break;
    // The store, the settings and the new ball have no per-frame work here.
    default:
      break;
  }
}

void Controller::ShowMsg(const std::string& text) {
  if (screens.msgUi) screens.msgUi->ShowMsg(text);
}

void Controller::AddCoinAni(int amount) {
  if (screens.task) screens.task->AddCoinAni(amount);
}

void Controller::playVibrateOneShot() {
  if (Quib::Vibration::GetState() != Quib::Vibration::State::ENABLE) return;
  if (AdsManager* ads = AdsManager::Ins()) ads->SetVibrator();
}

void Controller::ChangeGameType(GameType type) {
  // Set before the call, which carries no argument, so the environment can read the new type.
  gameType = type;
  if (environment) environment->ChangeGameType();
}

engine::Vec2 Controller::GetMousePosition() const {
  engine::Input* input = engine::Input::TryGet();
  return input ? input->pointerPosition() : engine::Vec2(0, 0);
}

bool Controller::GetMouseState() const {
  engine::Input* input = engine::Input::TryGet();
  return input && input->pointerHeld();
}

float Controller::GetWidth() const { return engine::kVirtualWidth; }
float Controller::GetHeight() const { return engine::kVirtualHeight; }

Controller::CameraBounds Controller::GetCameraBounds() const {
  CameraBounds b;
  // Without a camera the box has no size, and both corners below fall on the origin.
  if (!cameras.camera) return b;
  const float size = cameras.camera->orthographicSize;
  // The orthographic size is half the view's height: size 5 on a screen half as wide as it is high
  // gives 5 by 10.
  b.size = engine::Vec3(2 * size * GetWidth() / GetHeight(), 2 * size, 0);
  return b;
}

engine::Vec2 Controller::GetBoundsMin() const {
  CameraBounds b = GetCameraBounds();
  return {b.center.x - b.size.x / 2, b.center.y - b.size.y / 2};
}

engine::Vec2 Controller::GetBoundsMax() const {
  CameraBounds b = GetCameraBounds();
  return {b.center.x + b.size.x / 2, b.center.y + b.size.y / 2};
}

}  // namespace Quib::Application
