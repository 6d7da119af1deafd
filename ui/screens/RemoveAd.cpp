#include "ui/screens/RemoveAd.hpp"

#include "engine/core/Time.hpp"

namespace Quib::Application::Screens {

void RemoveAd::OnShow() {
  if (!states.create) Create(true);
  // Saved once per showing: a second OnShow must not save the frozen 0.
  if (!frozen_) {
    savedTimeScale = engine::Time::Get().timeScale;
    frozen_ = true;
  }
  Screen::OnShow();
  engine::Time::Get().timeScale = 0;
  Show(nullptr);
}

void RemoveAd::OnHide() {
  Screen::OnHide();
  Hide(nullptr);
  if (frozen_) {
    engine::Time::Get().timeScale = savedTimeScale;
    frozen_ = false;
  }
}

}  // namespace Quib::Application::Screens
