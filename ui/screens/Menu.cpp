/*
 * Runs the screen between races, choosing on entry between the bottom bar and the tap hint. For
 * the bar, ShowMenu resets the buttons, slides the bar in and then starts their idle loops.
 * Handlers for play, store and settings hand over to the controller's state change, and CustomHide
 * marks a scene change that the next entry reads.
 */
#include "ui/screens/Menu.hpp"

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/Environment.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "framework/Button.hpp"
#include "framework/Node_Color.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Rotation.hpp"
#include "framework/Node_Scale.hpp"
#include "framework/Node_Size.hpp"
#include "framework/Tweener_Color.hpp"
#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Move.hpp"
#include "framework/Tweener_Rotate.hpp"
#include "framework/Tweener_Scale.hpp"
#include "services/AdsManager.hpp"
#include "ui/NodeVisibility.hpp"

namespace Quib::Application::Screens {

using engine::Ease;

void Menu::OnStart() {
  Screen::OnStart();
  if (buttons.btnPlay) buttons.btnPlay->pointerClick.AddListener([this] { OnPlay(); });
}

bool Menu::CustomShow() {
  Deactivate(kaichang);
  double barDelay = 0.0001;
  // After a scene change the background covers the view for kFadeWait, and the bar waits equally
  // long so its slide is not hidden behind it.
  if (controller && controller->turnScene && background) {
    Activate(background);
    SetFade(background, 1);
    background->Sequence({Delay(background, kFadeWait), Fade(background, kFadeTime, 0)});
    barDelay = kFadeWait;
  }
  // A missing controller counts as wanting the menu, so the bar is the default.
  if (controller && !controller->needShowMenu) {
    Deactivate(ndButtom);
    Activate(tutorial);
  } else {
    Sequence({Delay(this, barDelay), Quib::Finish(this, [this] { ShowMenu(); })});
  }
  if (AdsManager* ads = AdsManager::Ins()) ads->HideBanner();
  RefreshRedDot();
  return false;
}

void Menu::ShowMenu() {
  Deactivate(tutorial);
  Activate(ndButtom);
  SetPosition(ndButtom, 0, -GetHeight(ndButtom), 0);
  // The idle loops can leave the buttons at any size or angle, so they go back to rest before the
  // loops start again.
  SetScale(buttons.btnPlay, 1);
  SetRotationZ(buttons.btnSetting, 0);
  SetRotationZ(buttons.btnStore, 0);
  // The loops begin after kBarSlide, when the bar has arrived.
  Sequence({Quib::Finish(this, [this] { SlideInBottomBar(); }), Delay(this, kBarSlide),
            Quib::Finish(this, [this] { StartButtonIdle(); })});
}

void Menu::SlideInBottomBar() {
  if (ndButtom) ndButtom->Sequence({Move(ndButtom, kBarSlide, 0, 0, 0, Ease::InOutCirc)});
}

void Menu::StartButtonIdle() {
  if (Quib::Node* play = buttons.btnPlay)
    play->Sequence({Scale(play, 0.4, 1.2), Scale(play, 0.4, 1.0), Loops(play)});
  // RotateBy turns by 260 from the current angle in 5 seconds, so each loop carries on where the
  // last ended and the button keeps spinning.
  if (Quib::Node* setting = buttons.btnSetting) setting->Sequence({RotateBy(setting, 5.0, 260), Loops(setting)});
  if (Quib::Node* store = buttons.btnStore)
    store->Sequence({Rotate(store, 0.3, -10), Rotate(store, 0.3, 0), Rotate(store, 0.3, -10), Rotate(store, 0.3, 0),
                     Loops(store)});
}

void Menu::HideMenu() {
  // With the tap hint on screen the bar is inactive and there is nothing to slide out.
  if (!ndButtom || !ndButtom->gameObject().activeSelf()) return;
  ndButtom->Sequence({Move(ndButtom, kBarOut, 0, -GetHeight(ndButtom), 0, Ease::InQuad)});
}

bool Menu::CustomHide() {
  // Read by the next CustomShow, which then starts covered, and by the race interface, which
  // delays its progress bar.
  if (controller) controller->turnScene = true;
  HideMenu();
  // kHideTime, 0.2 seconds, outlasts the bar's 0.15, so the bar is gone before the hide completes.
  Sequence({Delay(this, kHideTime), Quib::Finish(this, [this] { FinishHide(); })});
  return true;
}

void Menu::RefreshRedDot() {
  const bool waiting = controller && controller->counter && controller->counter->GetNewBallCount() >= 1;
  SetShown(redDot.store, waiting);
}

void Menu::OnPlay() {
  Activate(kaichang);
  if (kaichangAni) kaichangAni->Play("", 0, 0);
  if (controller) controller->ChangeState(GameState::GAME);
}

void Menu::OnShop() {
  if (controller) controller->ChangeState(GameState::STORE);
}

void Menu::OnSetting() {
  // Without a settings popup, entering SETTING would only hide the menu.
  if (controller && controller->popups.setting) controller->ChangeState(GameState::SETTING);
}

void Menu::OnRate() {
  if (AdsManager* ads = AdsManager::Ins()) ads->Rate();
}

void Menu::OnFacebook() {
  if (AdsManager* ads = AdsManager::Ins()) ads->OpenFacebook();
}

void Menu::OnMore() {
  if (AdsManager* ads = AdsManager::Ins()) ads->ShowMoreGame();
}

void Menu::OnTop() {
  if (AdsManager* ads = AdsManager::Ins()) ads->ShowLeaderboard();
}

// The track number is raised first, so the environment update runs with the new one already in the
// counter.
void Menu::OnNextScreen() {
  if (!controller || !controller->counter) return;
  controller->counter->values.track.current += 1;
  if (controller->environment) controller->environment->UpdateEnvironment();
}

}  // namespace Quib::Application::Screens
