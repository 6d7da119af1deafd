#include "framework/Screen.hpp"

#include <utility>

namespace Quib::Screens {

void Screen::Show(std::function<void()> action) {
  if (states.create) {
    if (action) action();
    return;
  }
  if (GetTween("tween.show")) return;
  showAction = std::move(action);
  if (!CustomShow()) {
    Create(true);
    OnShow();
  }
}

void Screen::Hide(std::function<void()> action) {
  if (!states.create) {
    if (action) action();
    return;
  }
  if (GetTween("tween.hide")) return;
  hideAction = std::move(action);
  if (!CustomHide()) {
    Destroy(true);
    OnHide();
  }
}

void Screen::Toogle(std::function<void()> action) {
  if (states.create)
    Hide(std::move(action));
  else
    Show(std::move(action));
}

// The action is taken out first: it may show or hide again and store a new one.
void Screen::OnShow() {
  if (auto action = std::exchange(showAction, nullptr)) action();
}

void Screen::OnHide() {
  if (auto action = std::exchange(hideAction, nullptr)) action();
}

}  // namespace Quib::Screens
