#pragma once
#include <functional>

#include "framework/Node.hpp"

namespace Quib::Popups {

/// Base of popups: as Screens::Screen, except that Show on a shown popup and Hide on a hidden
/// one do nothing at all (the action is neither stored nor run).
class Popup : public Node {
 public:
  std::function<void()> showAction;
  std::function<void()> hideAction;

  void Show(std::function<void()> action = {});
  void Hide(std::function<void()> action = {});
  void Toogle(std::function<void()> action = {});

  virtual bool CustomShow() { return false; }
  virtual bool CustomHide() { return false; }
  virtual void OnShow();
  virtual void OnHide();
};

}  // namespace Quib::Popups
