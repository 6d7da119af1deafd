#pragma once

namespace engine {

class Object;

/// A system the frame loop drives (input, physics, tweens, rendering, audio).
/// Modules run in ascending `order` within each phase.
class Module {
 public:
  explicit Module(int order) : order_(order) {}
  virtual ~Module() = default;
  int order() const { return order_; }

  /// Start of the frame, after time advanced: input events and pointer routing.
  virtual void OnFrameBegin() {}
  /// Each physics step, after the behaviours' FixedUpdate.
  virtual void OnFixedStep() {}
  /// Each frame, after Update and delayed routines, before LateUpdate.
  virtual void OnUpdate() {}
  /// End of the frame, after deferred destruction: draw and present.
  virtual void OnRender() {}
  /// An object or component is about to be deleted.
  virtual void OnObjectDeleted(Object&) {}

 private:
  int order_;
};

}  // namespace engine
