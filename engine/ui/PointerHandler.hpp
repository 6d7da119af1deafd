#pragma once
#include "engine/core/Math.hpp"

namespace engine {

class GameObject;

/// What the interface tells a handler about the finger.
struct PointerEventData {
  Vec2 position{0, 0};       ///< virtual-screen pixels, origin bottom left
  Vec2 pressPosition{0, 0};  ///< where the finger went down
  Vec2 delta{0, 0};          ///< travel since the previous event of this kind
  /// The raycast target under the finger (the handler's own object or a child), or null.
  GameObject* target = nullptr;
};

/// Implemented by behaviours that react to the finger. Events go to the handlers on the topmost
/// raycast target under the finger, or on its nearest ancestor that has any. The mouse acts as a
/// finger: enter and exit happen only while it is pressed; there is no hover.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  /// The finger went down on, or slid onto, this handler.
  virtual void OnPointerEnter(const PointerEventData&) {}
  /// The finger slid off this handler or was lifted from it.
  virtual void OnPointerExit(const PointerEventData&) {}
  virtual void OnPointerDown(const PointerEventData&) {}
  /// The finger that went down on this handler was lifted (wherever it is), or a scroll drag took it over.
  virtual void OnPointerUp(const PointerEventData&) {}
  /// Lifted over the same handler it went down on, without a scroll drag in between.
  virtual void OnPointerClick(const PointerEventData&) {}
  /// Once per physics step while the finger that went down on this handler is held.
  virtual void OnPointerMove(const PointerEventData&) {}
};

/// Implemented by behaviours that follow a drag (scroll views). A press becomes a drag of the
/// nearest drag handler above the target once the finger travelled UiSystem::dragThreshold.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData&) {}
  virtual void OnDrag(const PointerEventData&) {}
  virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace engine
