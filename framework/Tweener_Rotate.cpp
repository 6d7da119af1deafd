/*
 * Builds rotation tweens, absolute or relative, and appends them to the node's chain through
 * AppendStep. The single-angle forms supply the other two angles and call the full ones.
 */
#include "framework/Tweener_Rotate.hpp"

#include "framework/EngineComponents.hpp"
#include "framework/Node_Rotation.hpp"
#include "framework/TweenStep.hpp"

namespace Quib {

engine::Tween Rotate(Node* node, double time, double x, double y, double z, Easing ease) {
  engine::TweenModule* tweens = detail::Tweens(node);
  if (!tweens) return {};
  // In this mode a turn from 0 to 270 degrees goes 90 degrees backwards.
  engine::Tween t = tweens->Rotate(node->transform(), engine::Vec3(float(x), float(y), float(z)), time,
                                   engine::RotateMode::Shortest);
  return detail::AppendStep(node, t, ease);
}

engine::Tween Rotate(Node* node, double time, double rotation, Easing ease) {
  // Read when the step is built, not when it runs, so x and y changes made by earlier steps of the
  // chain are not picked up.
  const engine::Vec3 local = GetRotation(node);
  return Rotate(node, time, local.x, local.y, rotation, ease);
}

engine::Tween RotateBy(Node* node, double time, double x, double y, double z, engine::RotateMode rotateMode,
                       Easing ease) {
  engine::TweenModule* tweens = detail::Tweens(node);
  if (!tweens) return {};
  engine::Tween t =
      tweens->LocalRotateBy(node->transform(), engine::Vec3(float(x), float(y), float(z)), time, rotateMode);
  return detail::AppendStep(node, t, ease);
}

// With Beyond360 a rotation of 720 makes two full turns instead of ending where it began without
// moving.
engine::Tween RotateBy(Node* node, double time, double rotation, Easing ease) {
  return RotateBy(node, time, 0.0, 0.0, rotation, engine::RotateMode::Beyond360, ease);
}

}  // namespace Quib
