/*
 * Scrolls content vertically inside a view, by drag and by the motion that follows release. Drag
 * events place the content from the press point, while LateUpdate derives a velocity from the
 * resulting positions and, once the drag ends, uses it to coast or spring back. Limits are worked
 * out in the view's local space, but position and velocity are in the content's anchored units, so
 * ViewToContentScale converts between them.
 */
#include "engine/ui/ScrollRect.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"

namespace engine {

// The result grows ever more slowly and stays below viewSize: 100 past the edge of a 1000-high
// view gives about 52, and the sign follows overStretch.
float ScrollRubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return 0;
  const float a = std::abs(overStretch);
  return (1.0f - 1.0f / (a * 0.55f / viewSize + 1.0f)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  if (dt <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // Arrived (or would pass the target): stop on it.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.get()) return v;
  return gameObject().rectTransform();
}

bool ScrollRect::GetBounds(Bounds& b) const {
  RectTransform* view = View();
  RectTransform* c = content.get();
  if (!view || !c) return false;
  const Rect vr = view->rect();
  b.viewMin = vr.y;
  b.viewMax = vr.y + vr.height;
  Vec3 corners[4];
  c->GetWorldCorners(corners);
  float lo = INFINITY, hi = -INFINITY;
  for (const Vec3& w : corners) {
    const float y = view->InverseTransformPoint(w).y;
    lo = std::min(lo, y);
    hi = std::max(hi, y);
  }
  if (!std::isfinite(lo) || !std::isfinite(hi)) return false;
  const float viewSize = vr.height;
  if (hi - lo < viewSize) {
    // Content shorter than the view is padded to the view's height about its pivot, so it has no
    // room to scroll. With pivot y 1, content from 700 to 900 in a 1000-high view becomes -100 to
    // 900: the top edge stays put.
    const float centre = (lo + hi) * 0.5f - (viewSize - (hi - lo)) * (c->pivot.y - 0.5f);
    lo = centre - viewSize * 0.5f;
    hi = centre + viewSize * 0.5f;
  }
  b.contentMin = lo;
  b.contentMax = hi;
  return true;
}

// Returns the move, in view units, that brings content shifted by delta back to its limit. With a
// view of 0 to 1000 and a content top at 900 the answer is 100; gaps within 0.001 count as none.
float ScrollRect::Offset(const Bounds& b, float delta) const {
  if (movementType == ScrollMovement::Unrestricted) return 0;
  const float topGap = b.viewMax - (b.contentMax + delta);     // > 0: content top below the view's
  const float bottomGap = b.viewMin - (b.contentMin + delta);  // < 0: content bottom above the view's
  if (topGap > 0.001f) return topGap;
  if (bottomGap < -0.001f) return bottomGap;
  return 0;
}

float ScrollRect::ViewToContentScale() const {
  RectTransform* view = View();
  RectTransform* c = content.get();
  if (!view || !c) return 0;
  // The zero w drops translation, leaving only how far one view unit along y reaches in the space
  // of the content's parent.
  const Vec4 world = view->localToWorld() * Vec4(0, 1, 0, 0);
  const Vec4 local = c->parent() ? c->parent()->worldToLocal() * world : world;
  return std::isfinite(local.y) ? local.y : 0.0f;
}

float ScrollRect::PointerInView(Vec2 canvasPoint) const {
  RectTransform* view = View();
  return view ? view->InverseTransformPoint(Vec3(canvasPoint, 0)).y : 0.0f;
}

float ScrollRect::ContentY() const { return content ? content->anchoredPosition().y : 0.0f; }

void ScrollRect::SetContentY(float y) {
  RectTransform* c = content.get();
  if (!c) return;
  Vec3 p = c->anchoredPosition();
  if (p.y == y) return;
  p.y = y;
  c->SetAnchoredPosition(p);
}

float ScrollRect::normalizedPosition() const {
  Bounds b;
  if (!GetBounds(b)) return 0;
  const float hidden = (b.contentMax - b.contentMin) - (b.viewMax - b.viewMin);
  if (hidden <= 0.001f) return b.viewMin > b.contentMin + 0.001f ? 1.0f : 0.0f;
  return (b.viewMin - b.contentMin) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value) {
  Bounds b;
  if (!GetBounds(b)) return;
  const float hidden = (b.contentMax - b.contentMin) - (b.viewMax - b.viewMin);
  if (hidden <= 0.001f) return;
  value = std::clamp(value, 0.0f, 1.0f);
  // At 0 the bottom edges meet; at 1 the content hangs lower by the hidden height, so the top
  // edges meet.
  const float wantMin = b.viewMin - value * hidden;
  SetContentY(ContentY() + (wantMin - b.contentMin) * ViewToContentScale());
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
  if (!isActiveAndEnabled() || !content) return;
  dragging_ = true;
  // From where the finger went down, so the content stays under it past the drag threshold.
  pointerStart_ = PointerInView(e.pressPosition);
  contentStart_ = ContentY();
}

void ScrollRect::OnDrag(const PointerEventData& e) {
  if (!dragging_ || !isActiveAndEnabled() || !content) return;
  const float k = ViewToContentScale();
  Bounds b;
  if (k == 0 || !GetBounds(b)) return;
  float y = contentStart_ + (PointerInView(e.position) - pointerStart_) * k;
  // The bounds were measured at the current position, so the proposed move is passed relative to
  // it and in view units.
  const float offset = Offset(b, (y - ContentY()) / k);
  // Puts the content exactly on its limit; the elastic case then lets it stick out again by the
  // damped share of the overshoot.
  y += offset * k;
  if (movementType == ScrollMovement::Elastic && offset != 0)
    y -= ScrollRubberDelta(offset, b.viewMax - b.viewMin) * k;
  SetContentY(y);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = 0;
  // Forgets the previous position, so movement while disabled is not measured as velocity
  // afterwards.
  hasPrev_ = false;
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  const float dt = static_cast<float>(Time::Get().unscaledDeltaTime);
  const float k = ViewToContentScale();
  Bounds b;
  if (dt <= 0 || k == 0 || !GetBounds(b)) return;
  const float offset = Offset(b, 0);
  if (!dragging_ && (offset != 0 || velocity_ != 0)) {
    const float start = ContentY();
    float y = start;
    if (movementType == ScrollMovement::Elastic && offset != 0) {
      y = SmoothDamp(y, y + offset * k, velocity_, elasticity, dt);
      if (std::abs(velocity_) < 1.0f) velocity_ = 0;
    } else if (inertia) {
      // The rate is the share of speed left after one second; raising it to dt makes the slowdown
      // independent of frame rate.
      velocity_ *= std::pow(decelerationRate, dt);
      if (std::abs(velocity_) < 1.0f) velocity_ = 0;
      y += velocity_ * dt;
    } else {
      velocity_ = 0;
    }
    if (movementType == ScrollMovement::Clamped) {
      // The bounds predate this frame's step, so the step is passed as the delta.
      const float back = Offset(b, (y - start) / k);
      if (back != 0) {
        y += back * k;
        velocity_ = 0;
      }
    }
    SetContentY(y);
  }
  if (dragging_ && inertia && hasPrev_) {
    const float measured = (ContentY() - prevY_) / dt;
    // Moves a tenth of the way per 10 ms towards the measured speed, smoothing jitter: at dt 0.02
    // it takes 20% of the difference, and from 0.1 up all of it.
    velocity_ += (measured - velocity_) * std::min(1.0f, dt * 10.0f);
  }
  prevY_ = ContentY();
  hasPrev_ = true;
}

}  // namespace engine
