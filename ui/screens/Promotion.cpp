/*
 * Runs a daily check-in that pays coins once per showing. OnShow works out the day from a time and
 * an index kept in storage and resets the claim flags. The plain button and the video both pass
 * through BeginClaim, pay into the counter, save it and meet in OnComplete, which plays the
 * animation and then closes the screen. CloseToPrevious finally picks the next state.
 */
#include "ui/screens/Promotion.hpp"

#include <string>

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "framework/Button.hpp"
#include "framework/Node_Misc.hpp"
#include "framework/Node_Scale.hpp"
#include "framework/Storage.hpp"
#include "framework/Text.hpp"
#include "framework/Times.hpp"
#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Scale.hpp"
#include "services/AdsManager.hpp"
#include "ui/Localization.hpp"
#include "ui/NodeVisibility.hpp"
#include "ui/screens/DisplayPromotionElement.hpp"

namespace Quib::Application::Screens {

using Misc::DayState;
using Misc::DisplayPromotionElement;

// True once 24 hours have passed since the stored check-in time, which is when OnShow moves to
// another day.
bool Promotion::State() const { return Quib::Times::HoursElapsedSince(kTimeKey, 24); }

void Promotion::OnStart() {
  Screen::OnStart();
  if (buttons.btnGet) buttons.btnGet->pointerClick.AddListener([this] { OnSign(); });
  if (buttons.btnVideo) buttons.btnVideo->pointerClick.AddListener([this] { OnVideo(); });
}

bool Promotion::CustomShow() {
  Create(true);
  OnShow();
  return true;
}

void Promotion::OnShow() {
  Screen::OnShow();
  if (ani) {
    ani->gameObject().SetActive(true);
    ani->SetBool("aniPlay", false);
  }
  claimed_ = false;
  completing_ = false;
  SetClaimControls(true);
  if (State()) {
    // Has to be read before the next line overwrites the stored time, or a check-in would never
    // count as late.
    const bool late = Quib::Times::HoursElapsedSince(kTimeKey, 48);
    Quib::Storage::SetInt(kTimeKey, Quib::Times::Now());
    // Nothing stored means no day was shown yet: the first check-in is the first day.
    const int64_t next = Quib::Storage::GetInt(kIndexKey, -1) + 1;
    // A stored index of 2 gives day 3 on a timely return and day 0 after 48 hours. Going past the
    // last day also starts again at 0.
    dayIndex = late || next < 0 || next >= kDays ? 0 : int(next);
    Quib::Storage::SetInt(kIndexKey, dayIndex);
    Quib::Storage::Save();
  }
  for (Quib::Node* cell : elements) Activate(cell);
  if (dayIndex >= 0 && dayIndex < int(spDays.size())) ChangeSprite(imgDay, spDays[size_t(dayIndex)], true);
  Activate(textReward);
  if (textReward) textReward->SetText(std::to_string(reward[size_t(dayIndex)]));
}

bool Promotion::CustomHide() {
  OnHide();
  return false;
}

void Promotion::OnHide() {
  Screen::OnHide();
  for (Quib::Node* cell : elements) Deactivate(cell);
  if (AdsManager* ads = AdsManager::Ins()) ads->HideBanner();
}

// Switching on affects only the two buttons; switching off also silences the cell of the current
// day.
void Promotion::SetClaimControls(bool on) {
  for (Quib::Entities::Button* b : {buttons.btnGet, buttons.btnVideo})
    if (b) b->SetInteractions(on);
  if (on) return;
  // Today's cell goes quiet too; its markers stay as they are until the screen closes.
  for (Quib::Node* node : elements)
    if (auto* cell = dynamic_cast<DisplayPromotionElement*>(node))
      if (cell->dayState == DayState::CURRENT) cell->SetInteractions(false);
}

bool Promotion::BeginClaim() {
  // One claim per day shown, whichever control asks first.
  if (claimed_ || videoPending_) return false;
  claimed_ = true;
  SetClaimControls(false);
  return true;
}

void Promotion::OnSign() {
  Counter* counter = controller ? controller->counter : nullptr;
  // The counter is checked first, so a claim is not used up when there is nowhere to pay it.
  if (!counter || !BeginClaim()) return;
  counter->OnCoin(reward[size_t(dayIndex)]);
  counter->Save();
  OnComplete();
}

// Starts the video unless a claim was made or another video is running. Without an ads manager it
// takes the same path as a failed video.
void Promotion::OnVideo() {
  if (claimed_ || videoPending_) return;
  AdsManager* ads = AdsManager::Ins();
  if (!ads) {
    OnVideoResult(false);
    return;
  }
  videoPending_ = true;
  ads->ShowRewardedVideo(RewardedPlacement::Promotion, [ref = engine::Ref<Promotion>(this)](bool ok) {
    // The result can arrive after the screen has gone, so the callback reaches it through the
    // reference and does nothing if that is empty.
    if (Promotion* screen = ref.get()) {
      // Cleared before the result is handled, because BeginClaim refuses while a video is pending
      // and the reward would be lost.
      screen->videoPending_ = false;
      screen->OnVideoResult(ok);
    }
  });
}

void Promotion::OnVideoResult(bool ok) {
  if (!ok) {
    // A failure claims nothing, so both buttons stay usable. The message appears only while the
    // screen is still created.
    if (controller && states.create) controller->ShowMsg(Localization::Instance().Get("NOADS"));
    return;
  }
  Counter* counter = controller ? controller->counter : nullptr;
  if (!counter || !BeginClaim()) return;
  if (AdsManager* ads = AdsManager::Ins()) ads->AfEvent("video", "sign");
  const int amount = kVideoFactor * reward[size_t(dayIndex)];
  if (Quib::Entities::Text* t = textReward) {
    t->SetText(std::to_string(amount));
    SetScale(t, 1);
    t->Sequence({Scale(t, 0.3, 3), Scale(t, 0.2, 1)});
  }
  counter->OnCoin(amount);
  counter->Save();
  OnComplete();
}

void Promotion::OnComplete() {
  if (ani) {
    ani->gameObject().SetActive(true);
    ani->SetBool("aniPlay", true);
  }
  // The screen closes once, however many claims led here.
  if (completing_) return;
  completing_ = true;
  // The animation gets kCompleteTime to play before the screen starts to close.
  Sequence({Delay(this, kCompleteTime), Quib::Finish(this, [this] { EndCompleteAnim(); })});
}

void Promotion::EndCompleteAnim() {
  if (ani) ani->gameObject().SetActive(false);
  OnClose();
}

// The state changes from the hide's callback, not alongside it.
void Promotion::OnClose() { Hide([this] { CloseToPrevious(); }); }

void Promotion::CloseToPrevious() {
  // Only the check-in state is left from here; a late close must not move the game on.
  if (!controller || controller->state != GameState::PROMOTION) return;
  switch (controller->p) {
    case GameState::REVIVE:
    case GameState::GAME:
      controller->ChangeState(GameState::FINISH, 0);
      break;
    case GameState::NONE:
      controller->ChangeState(GameState::MENU, 0);
      break;
    default:
      controller->ChangeState(GameState::NONE, 0);
      break;
  }
}

}  // namespace Quib::Application::Screens
