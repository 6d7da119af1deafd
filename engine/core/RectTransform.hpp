#pragma once
#include <functional>

#include "engine/core/Transform.hpp"

namespace engine {

/// An axis-aligned rectangle: x, y is the bottom-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(const Vec2& p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

/// Layout rectangle of an interface node, relative to its parent's rectangle.
/// Coordinates are canvas units, y up, origin at the parent's pivot.
class RectTransform : public Transform {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};

  /// Offset of the pivot from the anchor reference point (z is the local z).
  Vec3 anchoredPosition() const;
  void SetAnchoredPosition(const Vec3& p);
  void SetAnchoredPosition(const Vec2& p) { SetAnchoredPosition(Vec3(p, anchoredZ())); }
  /// Size relative to the anchor rectangle (equals the size when the anchors coincide).
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(const Vec2& s);
  /// Sets anchors, pivot, position and size in one call.
  void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPos, Vec2 sizeDelta);
  /// Stretches over the whole parent.
  void Stretch();

  /// The rectangle in this node's local space (relative to its pivot).
  Rect rect() const;
  Vec2 size() const { return {rect().width, rect().height}; }
  /// The parent's rectangle in the parent's local space; a root uses `rootRect`.
  Rect parentRect() const;
  /// Rectangle of a root node's parent (the canvas); set by the interface system.
  static void SetRootRect(const Rect& r);
  static const Rect& RootRect();

  /// Re-applies the layout to the local position (after a parent's size changed).
  void ApplyLayout();
  /// World-space corners: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec3 out[4]) const;

 private:
  float anchoredZ() const { return localPosition().z; }
  Vec2 anchorReference() const;
  /// Runs `change` while every child keeps its anchored position.
  void ResizeKeepingChildren(const std::function<void()>& change);
  Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
