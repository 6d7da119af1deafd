/*
 * Builds tweens of a node's local scale, to a target or by an amount, and appends them to its
 * chain through AppendStep. The single-number forms use that number for all three axes.
 */
#include "framework/Tweener_Scale.hpp"

#include "framework/EngineComponents.hpp"
#include "framework/TweenStep.hpp"

namespace Quib {

engine::Tween Scale(Node* node, double time, double x, double y, double z, Easing ease) {
  engine::TweenModule* tweens = detail::Tweens(node);
  if (!tweens) return {};
  engine::Tween t = tweens->LocalScale(node->transform(), engine::Vec3(float(x), float(y), float(z)), time);
  return detail::AppendStep(node, t, ease);
}

engine::Tween Scale(Node* node, double time, double scale, Easing ease) {
  return Scale(node, time, scale, scale, scale, ease);
}

// The amounts are added, not multiplied: from a scale of 1, an amount of 0.5 leads to 1.5, and 0
// leaves that axis unchanged.
engine::Tween ScaleBy(Node* node, double time, double x, double y, double z, Easing ease) {
  engine::TweenModule* tweens = detail::Tweens(node);
  if (!tweens) return {};
  engine::Tween t = tweens->LocalScaleBy(node->transform(), engine::Vec3(float(x), float(y), float(z)), time);
  return detail::AppendStep(node, t, ease);
}

engine::Tween ScaleBy(Node* node, double time, double scale, Easing ease) {
  return ScaleBy(node, time, scale, scale, scale, ease);
}

}  // namespace Quib
