/*
 * Runs the revive offer from count-down to outcome. Update drains the time left. Running out or
 * pressing close leads through OnClose to the FINISH state, while a rewarded video or a coin
 * payment leads to GAME, a camera pull-back and the character's respawn. Each outcome is handed to
 * Hide as an action, so the state changes after the fade, not before. The flags paused, closing_
 * and resuming_ settle who wins when the timer, the buttons and a late video result compete.
 */
#include "ui/screens/Revive.hpp"

#include <cmath>

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/TweenModule.hpp"
#include "framework/Button.hpp"
#include "framework/Grayscale.hpp"
#include "framework/Node_Color.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Progress.hpp"
#include "framework/Node_Rotation.hpp"
#include "framework/Node_Scale.hpp"
#include "framework/Text.hpp"
#include "framework/Tweener_Color.hpp"
#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Move.hpp"
#include "framework/Tweener_Rotate.hpp"
#include "framework/Tweener_Scale.hpp"
#include "racers/Character.hpp"
#include "services/AdsManager.hpp"
#include "ui/Localization.hpp"
#include "ui/NodeVisibility.hpp"

namespace Quib::Application::Screens {

using engine::Ease;

Revive::Revive() {
  timeLeft = kCountDown;
  countDownSeconds = int(kCountDown);
}

void Revive::OnStart() {
  Screen::OnStart();
  if (buttons.action) buttons.action->pointerClick.AddListener([this] { OnAction(); });
  if (buttons.close) buttons.close->pointerClick.AddListener([this] { OnClose(); });
}

bool Revive::CustomShow() {
  countDownSeconds = int(kCountDown);
  paused = false;
  // A showing must not inherit these flags from the last one: a leftover closing_ or resuming_
  // would make OnClose return at once.
  closing_ = false;
  resuming_ = false;
  timeLeft = kStartTime;
  if (textCountDown) {
    Activate(textCountDown);
    textCountDown->SetText(std::to_string(countDownSeconds));
  }
  SetRotation(imgCircle, 0, 0, 0);
  SetProgress(imgProgress, 1);
  SetFade(this, 0);
  Sequence({Fade(this, 0.2, 1)});
  // Scale 0 keeps a node invisible until its turn. With a wait of 0.5 it reaches full size after
  // 0.7 seconds.
  auto popIn = [](Quib::Node* n, double wait) {
    if (!n) return;
    SetScale(n, 0);
    n->Sequence({Delay(n, wait), Scale(n, 0.2, 1, Ease::InOutSine)});
  };
  Activate(buttons.action);
  popIn(buttons.action, 0.5);
  popIn(buttons.close, 0.5);
  popIn(texts.text, 0.2);
  return false;
}

// The state picks the way out: in REVIVE the screen fades and ends through FinishHide, in GAME it
// returns false and no fade runs.
bool Revive::CustomHide() {
  const GameState state = controller ? controller->state : GameState::NONE;
  if (state == GameState::GAME) return false;
  if (state == GameState::REVIVE) {
    Sequence({Fade(this, 0.2, 0), Quib::Finish(this, [this] { FinishHide(); })});
    return true;
  }
  return true;
}

void Revive::Update() {
  if (paused) return;
  timeLeft -= float(engine::Time::Get().deltaTime);
  float a = timeLeft / kCountDown;
  if (a <= 0) {
    OnClose();
    a = 0;
  }
  SetProgress(imgProgress, a);
  // Truncation gives the digits: 5.5 down to 5.0 shows 5, 4.9 shows 4, and the last second shows
  // 0.
  if (textCountDown) textCountDown->SetText(std::to_string(int(std::max(0.0f, timeLeft))));
}

// A video result may arrive after the screen or the REVIVE state is gone, so both are checked.
bool Revive::InOffer() const { return states.create && controller && controller->state == GameState::REVIVE; }

void Revive::OnClose() {
  // Once the offer closes the count-down stops, so it cannot close it again and again.
  if (closing_ || resuming_) return;
  closing_ = true;
  paused = true;
  // The state is still REVIVE here, so CustomHide fades first and GoToFinish follows.
  Hide([this] { GoToFinish(); });
}

void Revive::GoToFinish() {
  if (controller) controller->ChangeState(GameState::FINISH, 0);
}

void Revive::OnAction() {
  // A second press while the video is on its way (or the offer closes) does nothing.
  if (paused) return;
  if (buttons.action) buttons.action->StopTweens();
  if (imgCircle) imgCircle->StopTweens();
  paused = true;
  AdsManager* ads = AdsManager::Ins();
  if (ads) ads->AfEvent("video", "revive");
  if (!ads) {
    OnReviveVideoResult(false);
    return;
  }
  // The result can come much later, so the callback holds a Ref and does nothing when the screen
  // no longer exists.
  ads->ShowRewardedVideo(RewardedPlacement::Revive, [ref = engine::Ref<Revive>(this)](bool ok) {
    if (Revive* r = ref.get()) r->OnReviveVideoResult(ok);
  });
}

void Revive::OnReviveVideoResult(bool ok) {
  // A race that already ended (the state left REVIVE) cannot be continued.
  if (!InOffer() || closing_ || resuming_) return;
  if (ok) {
    resuming_ = true;
    Hide([this] { ResumeAfterVideo(); });
    return;
  }
  // paused is still set from OnAction, but OnClose does not test it, so a failed video ends the
  // offer.
  OnClose();
  if (controller) controller->ShowMsg(Localization::Instance().Get("Reward based video ad is not ready yet"));
}

void Revive::ResumeAfterVideo() {
  if (!controller) return;
  if (controller->counter) controller->counter->reset = false;
  // GAME must be set before the second Hide below, or CustomHide would start the fade again.
  controller->ChangeState(GameState::GAME);
  if (controller->cameras.grayscale) controller->cameras.grayscale->Animate(1, 0);
  Hide([this] { RewindCamera(true); });
}

void Revive::OnBuy() {
  if (paused || !controller || !controller->counter) return;
  if (buttons.action) buttons.action->StopTweens();
  if (imgCircle) imgCircle->StopTweens();
  Counter* counter = controller->counter;
  // Too few coins leaves paused false, so the offer stays open and the count-down runs on.
  if (counter->values.currency < reviveCost) {
    controller->ShowMsg(Localization::Instance().Get("Not enough Gems"));
    return;
  }
  // Paid: the count-down stops here, or it could still close the offer during the fade.
  paused = true;
  resuming_ = true;
  // Counted here, which is why ResumeAfterBuy passes false to RewindCamera; the video path passes
  // true and is counted there.
  ++controller->counter->reviveTime;
  counter->OnCoin(-reviveCost);
  counter->Save();
  Hide([this] { ResumeAfterBuy(); });
}

void Revive::ResumeAfterBuy() {
  if (!controller) return;
  if (controller->counter) controller->counter->reset = false;
  TweenFieldOfView(60, 0.5);
  controller->ChangeState(GameState::GAME);
  if (controller->cameras.grayscale) controller->cameras.grayscale->Animate(1, 0);
  Hide([this] { RewindCamera(false); });
}

void Revive::TweenFieldOfView(float target, double time) {
  engine::Camera* camera = controller ? controller->cameras.camera : nullptr;
  engine::TweenModule* tweens = engine::TweenModule::Current();
  if (!camera || !tweens) return;
  engine::Ref<engine::Camera> ref(camera);
  // Getter and setter go through the Ref, so a camera destroyed during the tween is not touched.
  tweens->To([ref] { return ref ? ref->fieldOfView : 60.0f; },
             [ref](float v) {
               if (ref) ref->fieldOfView = v;
             },
             target, time)
      .SetLink(*camera);
}

void Revive::RewindCamera(bool countRevive) {
  if (!controller) return;
  if (countRevive) {
    if (controller->counter) ++controller->counter->reviveTime;
    TweenFieldOfView(60, 0.5);
  }
  Quib::Node* cam = controller->cameras.main;
  if (!cam) {
    RespawnCharacter();
    return;
  }
  // The target is taken from the position before the move: z 200 ends at 140, and y rises by 2.
  const engine::Vec3 p = GetPosition(cam);
  cam->Sequence({Rotate(cam, 1.0, -2, 0, 0, Ease::InOutSine)});
  // The respawn waits for the end of this move because it reads the camera's final position.
  cam->Sequence({Move(cam, 1.0, p.x, p.y + 2, p.z - 60, Ease::InOutSine), Quib::Finish(cam, [this] { RespawnCharacter(); })});
}

void Revive::RespawnCharacter() {
  Character* character = controller ? controller->character : nullptr;
  if (!character) return;
  character->Create(true);
  if (Quib::Node* cam = controller->cameras.main) SetPosition(character, cam->transform().position());
  character->ReviveWuDi();
}

}  // namespace Quib::Application::Screens
