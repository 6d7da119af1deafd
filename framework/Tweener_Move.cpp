/*
 * Builds tweens that move a node to a position or by an offset and appends them to its chain
 * through AppendStep.
 */
#include "framework/Tweener_Move.hpp"

#include "framework/EngineComponents.hpp"
#include "framework/TweenStep.hpp"

namespace Quib {

engine::Tween Move(Node* node, double time, double x, double y, double z, Easing ease) {
  return Move(node, time, engine::Vec3(float(x), float(y), float(z)), ease);
}

engine::Tween Move(Node* node, double time, const engine::Vec3& target, Easing ease) {
  engine::TweenModule* tweens = detail::Tweens(node);
  if (!tweens) return {};
  // Reading the components is valid only after the check above, which has ruled out a null node.
  engine::RectTransform* rt = node->GetComponents().rectTransform;
  // A rect transform takes precedence, so for such a node the target is an anchored position, not
  // a local one.
  engine::Tween t = rt ? tweens->AnchorMove(*rt, target, time) : tweens->LocalMove(node->transform(), target, time);
  return detail::AppendStep(node, t, ease);
}

// Works on the transform's local position even when the node has a rect transform, unlike Move.
engine::Tween MoveBy(Node* node, double time, double x, double y, double z, Easing ease) {
  engine::TweenModule* tweens = detail::Tweens(node);
  if (!tweens) return {};
  engine::Tween t = tweens->LocalMoveBy(node->transform(), engine::Vec3(float(x), float(y), float(z)), time);
  return detail::AppendStep(node, t, ease);
}

engine::Tween MoveBy(Node* node, double time, double x, double y, Easing ease) {
  return MoveBy(node, time, x, y, 0.0, ease);
}

}  // namespace Quib
