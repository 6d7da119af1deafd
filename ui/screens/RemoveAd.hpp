#pragma once
#include "ui/screens/Screen.hpp"

namespace Quib::Application::Screens {

/// The remove-ads offer. This build sells nothing; while the screen shows, game time stands
/// still.
class RemoveAd : public Screen {
 public:
  /// The engine's time scale from before the screen showed.
  double savedTimeScale = 1;

  void OnShow() override;
  void OnHide() override;
  void OnClose() { OnHide(); }
  void OnRemoveAd() {}
  void OnRestore() {}

 private:
  bool frozen_ = false;
};

}  // namespace Quib::Application::Screens
