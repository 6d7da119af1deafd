/*
 * Opens and closes a popup, holding the caller's action until the transition completes.
 */
#include "framework/Popup.hpp"

#include <utility>

namespace Quib::Popups {

void Popup::Show(std::function<void()> action) {
  if (states.create) return;
  if (GetTween("tween.show")) return;
  showAction = std::move(action);
  // A true result means the subclass must call OnShow itself, or the action stays stored.
  if (!CustomShow()) {
    Create(true);
    OnShow();
  }
}

void Popup::Hide(std::function<void()> action) {
  if (!states.create) return;
  if (GetTween("tween.hide")) return;
  hideAction = std::move(action);
  if (!CustomHide()) {
    Destroy(true);
    OnHide();
  }
}

void Popup::Toogle(std::function<void()> action) {
  if (states.create)
    Hide(std::move(action));
  else
    Show(std::move(action));
}

void Popup::OnShow() {
  // Emptied before the call, so an action that shows the popup again can store a new one.
  if (auto action = std::exchange(showAction, nullptr)) action();
}

void Popup::OnHide() {
  if (auto action = std::exchange(hideAction, nullptr)) action();
}

}  // namespace Quib::Popups
