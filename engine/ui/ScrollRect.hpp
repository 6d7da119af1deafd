#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/PointerHandler.hpp"

namespace engine {

enum class ScrollMovement {
  Unrestricted,  ///< the content goes wherever it is dragged or flung
  Elastic,       ///< it can be pulled past an end and springs back
  Clamped,       ///< it stops at the ends
};

/// A vertical scroll view: the finger drags `content` up and down inside the viewport, a
/// released drag keeps its speed and slows down (inertia), and the ends either stop the content
/// or let it overshoot and spring back. Disabled, it neither follows drags nor moves by itself,
/// so the content can be tweened freely. Uses unscaled time.
class ScrollRect : public Behaviour, public DragHandler {
 public:
  /// The moving rectangle, normally a child of the viewport.
  Ref<RectTransform> content;
  /// The visible window; null uses this object's rectangle.
  Ref<RectTransform> viewport;
  ScrollMovement movementType = ScrollMovement::Elastic;
  /// About how many seconds an elastic overshoot takes to settle.
  float elasticity = 0.1f;
  bool inertia = true;
  /// Share of the fling speed kept after one second.
  float decelerationRate = 0.135f;

  /// Content speed in its parent's units per second; positive moves it up.
  float velocity() const { return velocity_; }
  void SetVelocity(float v) { velocity_ = v; }
  void StopMovement() { velocity_ = 0; }
  bool dragging() const { return dragging_; }

  /// 0 with the content's bottom at the viewport's bottom, 1 with its top at the top.
  float normalizedPosition() const;
  /// Moves the content there (clamped to 0..1); nothing when the content fits the viewport.
  void SetNormalizedPosition(float value);

  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  // Vertical extents in the viewport's local space; the content's is at least the viewport's
  // height, grown around its pivot, so short content rests at its pivot side.
  struct Bounds {
    float viewMin = 0, viewMax = 0, contentMin = 0, contentMax = 0;
  };
  RectTransform* View() const;
  bool GetBounds(Bounds& b) const;
  /// How far the content must move (viewport units) to be back in range after moving by `delta`.
  float Offset(const Bounds& b, float delta) const;
  /// Content-parent units per viewport unit, vertically.
  float ViewToContentScale() const;
  float PointerInView(Vec2 canvasPoint) const;
  float ContentY() const;
  void SetContentY(float y);

  float velocity_ = 0;
  bool dragging_ = false;
  float pointerStart_ = 0;
  float contentStart_ = 0;
  float prevY_ = 0;
  bool hasPrev_ = false;
};

/// Rubber-band resistance: how far content pulled `overStretch` past an end actually goes.
float ScrollRubberDelta(float overStretch, float viewSize);

/// Critically damped approach of `current` toward `target` over about `smoothTime` seconds;
/// updates `velocity`, never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace engine
