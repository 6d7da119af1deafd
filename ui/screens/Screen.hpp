#pragma once
#include "framework/Screen.hpp"

namespace Quib::Application {
class Controller;
}

namespace Quib::Application::Screens {

/// Base of the game's full screens: the framework screen with the hub link. Shown and hidden
/// without animation unless a screen overrides CustomShow / CustomHide.
class Screen : public Quib::Screens::Screen {
 public:
  /// The hub; set by the scene builder.
  Controller* controller = nullptr;

  bool CustomShow() override { return false; }
  bool CustomHide() override { return false; }

  /// The end of a screen's own hide: runs the hide action, then deactivates the screen.
  void FinishHide();
};

}  // namespace Quib::Application::Screens
