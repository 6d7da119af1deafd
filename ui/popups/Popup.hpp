#pragma once
#include "framework/Popup.hpp"

namespace Quib::Application {
class Controller;
}

namespace Quib::Application::Popups {

/// Base of the game's popups: the framework popup with the hub link.
class Popup : public Quib::Popups::Popup {
 public:
  /// The hub; set by the scene builder.
  Controller* controller = nullptr;

  bool CustomShow() override { return false; }
  bool CustomHide() override { return false; }

  /// The end of a deferred hide: runs the hide action, then deactivates the popup.
  void FinishHide();
};

}  // namespace Quib::Application::Popups
