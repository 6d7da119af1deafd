/*
 * Draws one list cell from its ball record and carries out the unlock once the ball's word is
 * complete. SetReference binds a record and redraws; UpdateState picks the look by state, then
 * lays the EPIC look over it. Drawing has side effects: a worn ball reports itself to the store as
 * touched, and a locked ball whose current word is complete starts the unlock pulse. The pulse, or
 * a deactivation that cuts it short, ends in FinishUnlock, which hands the record to the store's
 * CompleteUnlock.
 */
#include "ui/store/Element.hpp"

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "framework/Node_Color.hpp"
#include "framework/Node_Misc.hpp"
#include "framework/Node_Scale.hpp"
#include "framework/Pool.hpp"
#include "framework/Sound.hpp"
#include "framework/Text.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Rotate.hpp"
#include "framework/Tweener_Scale.hpp"
#include "ui/NodeVisibility.hpp"
#include "ui/screens/Store.hpp"

namespace Quib::Application::UI::Store {

namespace {
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

template <class F>
void ForEachCell(Screens::Store* store, F f) {
  if (!store || !store->elements) return;
  for (Quib::Node* node : store->elements->elements)
    if (auto* cell = dynamic_cast<Element*>(node)) f(*cell);
}
}  // namespace

Screens::Store* Element::GetStore() const {
  if (Screens::Store* s = Screens::Store::GetInstance()) return s;
  return controller ? controller->screens.store : nullptr;
}

void Element::SetReference(Reference* record) {
  reference = record;
  if (!record) return;
  Counter* counter = controller ? controller->counter : nullptr;
  // A word completed earlier (in a race) unlocks its ball when the cell is drawn.
  if (counter && record->state == StoreItemState::LOCKED && record->wordIndex < counter->GetCurWordIndex()) {
    // With the counter at word 5, a locked ball of word 3 becomes NORMAL here. Save(true) writes
    // the record but leaves out the flush.
    record->state = StoreItemState::NORMAL;
    record->Save(true);
  }
  SetSprite(element, record->sprite, true);
  Refresh();
}

void Element::UpdateState() {
  if (!reference) return;
  switch (reference->state) {
    case StoreItemState::LOCKED:
      ShowLocked();
      break;
    case StoreItemState::SELECTED:
      ShowSelected();
      break;
    case StoreItemState::NORMAL:
      ShowNormal();
      break;
    case StoreItemState::NONE:
      break;
  }
  // This has to follow the switch: ShowSelected may just have turned sel and selBg on, and an EPIC
  // ball shows vipBg in their place.
  if (reference->category == BallCategory::EPIC) {
    Deactivate(selBg);
    Deactivate(sel);
    Activate(vipBg);
    // The tween is looked up by name, so a redraw does not stack a second rotation on a light that
    // is already turning.
    if (vipBg && reference->state != StoreItemState::LOCKED && !vipBg->GetTween(kLightTween))
      vipBg->Sequence({RotateBy(vipBg, 3.0, 0, 0, 360, engine::RotateMode::Beyond360), Loops(vipBg),
                       Quib::Name(vipBg, kLightTween)});
  } else {
    Deactivate(vipBg);
  }
  Deactivate(vipIcon);
}

void Element::ShowNormal() {
  if (element) element->StopTweens();
  Deactivate(sel);
  Deactivate(unSelBg);
  Deactivate(selBg);
  Deactivate(hide);
  SetColor(element, kWhite);
  UpdtateWord();
}

void Element::ShowSelected() {
  Activate(sel);
  Activate(selBg);
  Deactivate(unSelBg);
  Deactivate(hide);
  SetColor(element, kWhite);
  UpdtateWord();
  if (Screens::Store* store = GetStore()) store->OnTouchBall(reference->wordIndex);
}

void Element::ShowLocked() {
  Activate(hide);
  Deactivate(sel);
  Deactivate(selBg);
  Deactivate(unSelBg);
  SetColor(element, kGrey);
  UpdtateWord();
}

void Element::ChangeState(StoreItemState state) {
  if (!reference) return;
  Screens::Store* store = GetStore();
  // Worn cells step down through ChangeState so that they are redrawn as well; Reference::SetState
  // alone would change just their records. The nested call asks for NORMAL, so it skips this loop
  // and the recursion ends there.
  if (state == StoreItemState::SELECTED)
    ForEachCell(store, [](Element& cell) {
      if (cell.reference && cell.reference->state == StoreItemState::SELECTED) cell.ChangeState(StoreItemState::NORMAL);
    });
  reference->SetState(state, false, store ? &store->references : nullptr);
  Refresh();
}

void Element::OnAction() {
  if (!reference) return;
  Quib::Sound::Play(audio_select, 1, 1);
  Screens::Store* store = GetStore();
  if (store) store->OnTouchBall(reference->wordIndex);
  ForEachCell(store, [](Element& cell) { cell.SetUnTouhed(); });
  SetTouhed();
}

void Element::OnPointerDown() {
  if (reference && reference->state == StoreItemState::SELECTED && element) element->StopTweens();
}

void Element::OnPointerUp() {
  if (reference && reference->state == StoreItemState::SELECTED) ShowSelected();
}

void Element::SetTouhed() { Activate(unSelBg); }
void Element::SetUnTouhed() { Deactivate(unSelBg); }

void Element::UpdtateWord() {
  if (!reference) return;
  if (reference->state != StoreItemState::LOCKED) {
    Deactivate(textWord);
    return;
  }
  Activate(textWord);
  Counter* counter = controller ? controller->counter : nullptr;
  Screens::Store* store = GetStore();
  if (!counter || !store) return;
  const bool current = reference->wordIndex == counter->GetCurWordIndex();
  // While the two lists differ in length, the current word is neither rewritten nor tested for
  // completion.
  if (current && counter->letters.size() != counter->wordStatus.size()) return;
  if (textWord) textWord->SetText(store->WordText(*reference));
  if (current && counter->CheckCollectCompleted()) CollectCompleted(StoreItemState::SELECTED);
}

void Element::CollectNewWord() {
  Counter* counter = controller ? controller->counter : nullptr;
  if (!counter) return;
  const char c = counter->GetNewLetterCh();
  if (c != '\0') counter->CollectLetter(c);
  UpdtateWord();
}

void Element::CollectCompleted(StoreItemState state) {
  // Redraws during the pulse see the same complete word: the unlock runs once.
  if (unlocking_ || !reference) return;
  unlocking_ = true;
  unlockState_ = state;
  Activate(unlockBg);
  const engine::Ease ease = engine::Ease::InOutCirc;
  // Grows to 1.5, dips to 0.8 and settles at 1, 0.4 seconds in all; the ball's new state is
  // applied after that, in FinishUnlock.
  Sequence({Scale(this, 0.2, 1.5, ease), Scale(this, 0.1, 0.8, ease), Scale(this, 0.1, 1.0, ease),
            Quib::Finish(this, [this, state] { FinishUnlock(state); })});
}

void Element::OnDeactivated() {
  Entity::OnDeactivated();
  if (!unlocking_) return;
  // A pulse cut short can leave the cell at an in-between size, so the scale is put back before
  // the unlock is finished.
  SetScale(this, 1);
  FinishUnlock(unlockState_);
}

void Element::FinishUnlock(StoreItemState state) {
  // Both the end of the pulse and a deactivation lead here; the first to arrive clears the flag
  // and the other returns, so one pulse gives one CompleteUnlock.
  if (!unlocking_) return;
  unlocking_ = false;
  // Cells are made by the store, so there is one to finish the unlock.
  if (Screens::Store* store = GetStore()) store->CompleteUnlock(*reference, state, this);
  Deactivate(unlockBg);
}

}  // namespace Quib::Application::UI::Store
