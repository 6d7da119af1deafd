/*
 * Computes interface rectangles on demand from the parent's rectangle, anchors, pivot and size
 * delta; the position is stored only as the transform's local position. A resize moves the
 * reference points of the nodes below, so the setters record anchored positions first, make the
 * change and then write them back.
 */
#include "engine/core/RectTransform.hpp"

#include <vector>

#include "engine/core/GameObject.hpp"

namespace engine {

namespace {
Rect g_rootRect{-540, -960, 1080, 1920};
}

void RectTransform::SetRootRect(const Rect& r) { g_rootRect = r; }
const Rect& RectTransform::RootRect() { return g_rootRect; }

Rect RectTransform::parentRect() const {
  // A missing parent and a parent that is a plain Transform both fall back to the root rectangle.
  if (auto* p = dynamic_cast<RectTransform*>(parent())) return p->rect();
  return g_rootRect;
}

Rect RectTransform::rect() const {
  Rect pr = parentRect();
  // With a parent width of 1080, anchors 0 to 1 and a size delta of -40, w is 1040; a pivot of 0.5
  // then puts the left edge at -520.
  float w = pr.width * (anchorMax.x - anchorMin.x) + sizeDelta_.x;
  float h = pr.height * (anchorMax.y - anchorMin.y) + sizeDelta_.y;
  return {-pivot.x * w, -pivot.y * h, w, h};
}

Vec2 RectTransform::anchorReference() const {
  Rect pr = parentRect();
  // The pivot picks the point between the anchors: anchors 0 to 1 and pivot 0.25 in a parent
  // spanning -540 to 540 give -270.
  Vec2 a = anchorMin + (anchorMax - anchorMin) * pivot;
  return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Vec3 RectTransform::anchoredPosition() const {
  Vec2 ref = anchorReference();
  const Vec3& lp = localPosition();
  return {lp.x - ref.x, lp.y - ref.y, lp.z};
}

void RectTransform::SetAnchoredPosition(const Vec3& p) {
  Vec2 ref = anchorReference();
  SetLocalPosition({ref.x + p.x, ref.y + p.y, p.z});
}

namespace {
// Every interface node below `rt`, parents before children, with its anchored position.
void CollectAnchored(const Transform& t, std::vector<std::pair<RectTransform*, Vec3>>& out) {
  for (Transform* c : t.children()) {
    if (auto* rt = dynamic_cast<RectTransform*>(c)) out.emplace_back(rt, rt->anchoredPosition());
    // Plain transforms are not recorded but still searched, so interface nodes beneath them are
    // kept too.
    CollectAnchored(*c, out);
  }
}
}  // namespace

void RectTransform::ResizeKeepingChildren(const std::function<void()>& change) {
  // Record the whole subtree before anything moves: a stretched child changes size with this
  // node, so its own children must be read against the old sizes too.
  std::vector<std::pair<RectTransform*, Vec3>> kept;
  CollectAnchored(*this, kept);
  change();
  // Reference points now follow the new sizes. A child anchored at the right edge of a centred
  // parent 100 wide, with anchored x -10, sits at local x 40; at width 200 it moves to 90.
  for (auto& [rt, pos] : kept) rt->SetAnchoredPosition(pos);
}

void RectTransform::SetSizeDelta(const Vec2& s) {
  ResizeKeepingChildren([&] { sizeDelta_ = s; });
}

void RectTransform::Set(Vec2 aMin, Vec2 aMax, Vec2 pv, Vec2 pos, Vec2 size) {
  ResizeKeepingChildren([&] {
    anchorMin = aMin;
    anchorMax = aMax;
    pivot = pv;
    sizeDelta_ = size;
  });
  // Runs after the change so that the position is measured from the new anchors and pivot; the
  // local z is kept.
  SetAnchoredPosition(Vec3(pos, anchoredZ()));
}

void RectTransform::Stretch() { Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}); }

void RectTransform::ApplyLayout() { SetAnchoredPosition(anchoredPosition()); }

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  // This rectangle is already relative to the pivot, the node's local origin, so its corners can
  // be transformed directly.
  Rect r = rect();
  out[0] = TransformPoint({r.x, r.y, 0});
  out[1] = TransformPoint({r.x, r.y + r.height, 0});
  out[2] = TransformPoint({r.x + r.width, r.y + r.height, 0});
  out[3] = TransformPoint({r.x + r.width, r.y, 0});
}

}  // namespace engine
