#pragma once
#include "engine/core/Behaviour.hpp"

namespace Quib::Application {

/// Shows the sibling named "Box" only while the main camera is in front of this object, and
/// hides this object's drawing while no camera can see it. The drawing is switched off, not the
/// object, so this behaviour keeps watching and brings it back once it is in view again.
class M_AutoHideByCamera : public engine::Behaviour {
 public:
  /// Whether the object's drawing is on (it was seen in the last frame).
  bool visible() const { return visible_; }

 protected:
  void Update() override;

 private:
  void SetVisible(bool visible);
  bool visible_ = true;
};

}  // namespace Quib::Application
