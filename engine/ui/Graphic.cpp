/*
 * Maps canvas points into a graphic's own space for hit tests, and builds the four-vertex quads
 * that graphics append to their mesh.
 */
#include "engine/ui/Graphic.hpp"

#include <cmath>

#include "engine/core/GameObject.hpp"

namespace engine {

// Dereferences unchecked, so the object must have a RectTransform; ContainsCanvasPoint tests for
// null itself.
RectTransform& Graphic::rectTransform() const { return *gameObject().rectTransform(); }

bool Graphic::ContainsCanvasPoint(Vec2 point) const {
  const RectTransform* rt = gameObject().rectTransform();
  if (!rt) return false;
  // A node scaled to zero (a button popping in) has no inverse: it covers nothing.
  Vec3 local = rt->InverseTransformPoint(Vec3(point, 0.0f));
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
  return rt->rect().Contains({local.x, local.y});
}

void AppendQuad(std::vector<UiVertex>& out, const Rect& r, const Vec4& uv, const Color& c) {
  // uv.y goes with the bottom edge and uv.w with the top.
  const UiVertex bl{{r.x, r.y}, {uv.x, uv.y}, c};
  const UiVertex tl{{r.x, r.y + r.height}, {uv.x, uv.w}, c};
  const UiVertex tr{{r.x + r.width, r.y + r.height}, {uv.z, uv.w}, c};
  const UiVertex br{{r.x + r.width, r.y}, {uv.z, uv.y}, c};
  out.insert(out.end(), {bl, tl, tr, br});
}

}  // namespace engine
