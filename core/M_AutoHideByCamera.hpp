#pragma once
#include <vector>

#include "engine/core/Behaviour.hpp"

namespace engine {
class Renderable;
}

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
  /// Switches the drawings Update gathered last.
  void SetVisible(bool visible);
  bool visible_ = true;
  std::vector<engine::Renderable*> renderers_;
};

}  // namespace Quib::Application
