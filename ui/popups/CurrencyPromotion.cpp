/*
 * Plays a timed coin payout on tween sequences. Show(coins) stores the amount that CustomShow
 * displays and CreditCoins later pays. CustomShow starts the entrance, the credit at kCreditAt and
 * the closing at kShowTime; CustomHide plays the exit and ends in FinishHide. The credited_ flag
 * is shared by both paths, so the timer and the hide cannot both pay.
 */
#include "ui/popups/CurrencyPromotion.hpp"

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "framework/Node_Color.hpp"
#include "framework/Node_Rotation.hpp"
#include "framework/Node_Scale.hpp"
#include "framework/Sound.hpp"
#include "framework/Text.hpp"
#include "framework/Tweener_Color.hpp"
#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Rotate.hpp"
#include "framework/Tweener_Scale.hpp"
#include "ui/NodeVisibility.hpp"

namespace Quib::Application::Popups {

namespace {
// Springy in, springy out.
const Quib::Easing kIn{engine::Ease::OutElastic, 0, 0.6f};
const Quib::Easing kOut{engine::Ease::InElastic, 0, 0.6f};

// Starts invisible and grows in after `wait`.
void SpringIn(Quib::Node* n, double wait, double alpha) {
  if (!n) return;
  n->Sequence({Delay(n, wait), Scale(n, 0.6, 1, kIn)});
  n->Sequence({Delay(n, wait), Fade(n, 0.6, alpha, kIn)});
}

void ShrinkOut(Quib::Node* n) {
  if (!n) return;
  n->StopTweens();
  n->Sequence({Delay(n, 0.2), Fade(n, 0.2, 0, kOut)});
  n->Sequence({Delay(n, 0.2), Scale(n, 0.2, 0, kOut)});
}

// Zero alpha and scale keep the node unseen through the delay that precedes its entrance.
void Prepare(Quib::Node* n) {
  Activate(n);
  SetFade(n, 0);
  SetScale(n, 0);
}
}  // namespace

void CurrencyPromotion::Show(int coins) {
  if (states.create) return;
  amount = coins;
  Popup::Show(nullptr);
}

bool CurrencyPromotion::CustomShow() {
  Create(true);
  OnShow();
  // Must be cleared on each showing, or a reused popup would skip its payment.
  credited_ = false;
  if (Quib::Node* bg = background) {
    Activate(bg);
    SetColor(bg, 1, 1, 1, 1);
    bg->Sequence({Delay(bg, 0.05), Color(bg, 0.3, 0.12, 0.12, 0.12, 1)});
  }
  if (text) text->SetData({amount});
  if (Quib::Node* c = currency) {
    Prepare(c);
    c->Sequence({Delay(c, kCreditAt), Quib::Finish(c, [this] { CreditCoins(); }), Scale(c, 0.6, 1, kIn)});
    c->Sequence({Delay(c, kCreditAt), Fade(c, 0.6, 1, kIn)});
  }
  if (Quib::Node* d = decoration1) {
    Prepare(d);
    SetRotation(d, 0, 0, 0);
    SpringIn(d, 0.3, 0.4);
    // Each one-second loop adds 10 about z to where the last one ended, so the spin runs on
    // without snapping back.
    d->Sequence({RotateBy(d, 1.0, 0, 0, 10, engine::RotateMode::Beyond360), Loops(d, engine::LoopType::Incremental)});
  }
  Prepare(decoration2);
  SpringIn(decoration2, 0.2, 1);
  Sequence({Delay(this, kShowTime), Quib::Finish(this, [this] { AutoHide(); })});
  return true;
}

void CurrencyPromotion::CreditCoins() {
  // Once per showing: the hide pays what an early close would otherwise cut off.
  if (credited_) return;
  credited_ = true;
  if (Counter* counter = controller ? controller->counter : nullptr) {
    counter->OnCoin(amount);
    counter->Save();
  }
  Quib::Sound::Play(audio.action, 1, 1);
}

bool CurrencyPromotion::CustomHide() {
  // Comes before ShrinkOut(currency), whose StopTweens drops the sequence that carries the credit
  // callback.
  CreditCoins();
  if (Quib::Node* bg = background) bg->Sequence({Delay(bg, 0.3), Fade(bg, 0.2, 0, kOut)});
  if (Quib::Node* d = decoration1) {
    d->StopTweens();
    d->Sequence({Fade(d, 0.2, 0, kOut)});
  }
  ShrinkOut(decoration2);
  ShrinkOut(currency);
  // The longest exit is the backdrop's, 0.3 + 0.2 = 0.5 seconds, which kHideTime just covers
  // before FinishHide deactivates the popup.
  Sequence({Delay(this, kHideTime), Quib::Finish(this, [this] { FinishHide(); })});
  return true;
}

}  // namespace Quib::Application::Popups
