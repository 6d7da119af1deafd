/*
 * Draws one check-in day and pays it when tapped. OnCreate compares the cell's sibling index with
 * the screen's current day, and SetState turns the result into markers and clickability. A claim
 * goes from OnPointerClick through SetState to ShowComplete, which hands over to the screen's
 * OnComplete.
 */
#include "ui/screens/DisplayPromotionElement.hpp"

#include <string>

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "engine/core/Transform.hpp"
#include "framework/Text.hpp"
#include "ui/NodeVisibility.hpp"
#include "ui/screens/Promotion.hpp"

namespace Quib::Application::Misc {

namespace {
Screens::Promotion* Screen(Controller* hub) { return hub ? hub->screens.promotion : nullptr; }
}  // namespace

void DisplayPromotionElement::OnCreate() {
  Button::OnCreate();
  // Sibling order is the day order, so moving cells in the scene changes their day and reward.
  index = transform().GetSiblingIndex();
  Screens::Promotion* screen = Screen(controller);
  if (screen) rewards.assign(screen->reward.begin(), screen->reward.end());
  const int today = screen ? screen->GetIndex() : 0;
  // With today at 2, cells 0 and 1 are COMPLETE, cell 2 is CURRENT and later ones are NORMAL.
  if (index == today) SetState(DayState::CURRENT);
  if (index < today) SetState(DayState::COMPLETE);
  if (index > today) SetState(DayState::NORMAL);
  // A cell beyond the reward list shows an empty amount.
  const std::string amount = index >= 0 && index < int(rewards.size()) ? std::to_string(rewards[size_t(index)]) : "";
  for (Quib::Entities::Text* t : textReward) {
    Activate(t);
    if (t) t->SetText(amount);
  }
}

void DisplayPromotionElement::SetState(DayState state) {
  ResetTweens();
  // Saved before the overwrite, because ShowComplete needs to know which state the cell came from.
  previousState = dayState;
  dayState = state;
  switch (state) {
    case DayState::NORMAL:
      ShowNormal();
      break;
    case DayState::COMPLETE:
      ShowComplete();
      break;
    case DayState::CURRENT:
      ShowCurrent();
      break;
    case DayState::NONE:
      break;
  }
}

void DisplayPromotionElement::ShowNormal() {
  SetInteractions(false);
  Deactivate(signed_);
  Activate(unSinged);
  Deactivate(current);
}

void DisplayPromotionElement::ShowCurrent() {
  SetInteractions(true);
  Deactivate(signed_);
  Deactivate(unSinged);
  Activate(current);
}

void DisplayPromotionElement::ShowComplete() {
  SetInteractions(false);
  if (previousState == DayState::CURRENT && claiming_) {
    // Claimed here: the screen's completion takes over and the markers stay until it closes.
    // Yesterday's cell, drawn again on a later day, is marked signed like any past day.
    if (Screens::Promotion* screen = Screen(controller)) screen->OnComplete();
    return;
  }
  Activate(signed_);
  Deactivate(unSinged);
  Deactivate(current);
}

void DisplayPromotionElement::OnPointerClick() {
  Button::OnPointerClick();
  if (dayState != DayState::CURRENT) return;
  Screens::Promotion* screen = Screen(controller);
  Counter* counter = controller ? controller->counter : nullptr;
  // BeginClaim is tested last, so no claim is begun when the screen or counter is absent.
  if (!screen || !counter || !screen->BeginClaim()) return;
  if (index >= 0 && index < int(rewards.size())) counter->OnCoin(rewards[size_t(index)]);
  counter->Save();
  // True only during this SetState call, which is how ShowComplete tells a tap from a redraw.
  claiming_ = true;
  SetState(DayState::COMPLETE);
  claiming_ = false;
}

}  // namespace Quib::Application::Misc
