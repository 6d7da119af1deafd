#include "ui/screens/DisplayPromotionCounter.hpp"

#include "core/Controller.hpp"
#include "framework/Storage.hpp"
#include "framework/Text.hpp"
#include "framework/Times.hpp"
#include "ui/screens/Promotion.hpp"

namespace Quib::Application::Misc {

int64_t DisplayPromotionCounter::GetTime() const {
  return Quib::Storage::GetInt(Screens::Promotion::kCountDownKey, 0) + Quib::Times::Days(1);
}

void DisplayPromotionCounter::Update() {
  using Quib::Times;
  const int64_t target = GetTime();
  if (text)
    text->SetData({Times::Decorate(Times::HoursLeft(target)), Times::Decorate(Times::MinutesLeft(target)),
                   Times::Decorate(Times::SecondsLeft(target))});
  if (target - Times::Now() >= 1) return;
  // Only a check-in on screen is closed: on a hidden one the close would run its return to the
  // previous state at once, every frame.
  Screens::Promotion* screen = controller ? controller->screens.promotion : nullptr;
  if (screen && screen->states.create) screen->OnClose();
}

}  // namespace Quib::Application::Misc
