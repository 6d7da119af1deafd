#pragma once
#include <functional>

#include "framework/Node.hpp"

namespace Quib::Screens {

/// Base of full screens. Shown means created. A subclass that animates its entrance returns
/// true from CustomShow, runs its tween named "tween.show" and calls OnShow when done (the same
/// for the exit with "tween.hide" and OnHide).
class Screen : public Node {
 public:
  /// Runs once when the current show completes.
  std::function<void()> showAction;
  /// Runs once when the current hide completes.
  std::function<void()> hideAction;

  /// Already shown: runs `action` at once. During a "tween.show": nothing (the action is lost).
  /// Otherwise stores it and shows (Create(true), OnShow) unless CustomShow takes over.
  void Show(std::function<void()> action = {});
  /// The mirror of Show, with "tween.hide", CustomHide, Destroy(true) and OnHide.
  void Hide(std::function<void()> action = {});
  /// Hide when shown, else Show.
  void Toogle(std::function<void()> action = {});

  /// True when the subclass shows itself (and calls OnShow at the end).
  virtual bool CustomShow() { return false; }
  virtual bool CustomHide() { return false; }
  /// Runs the stored show action once and clears it.
  virtual void OnShow();
  virtual void OnHide();
};

}  // namespace Quib::Screens
