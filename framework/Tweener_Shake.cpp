/*
 * Starts a position shake on the node's transform and hands it to AppendStep with the node; a node
 * without a tween module gets an empty tween.
 */
#include "framework/Tweener_Shake.hpp"

#include "framework/EngineComponents.hpp"
#include "framework/TweenStep.hpp"

namespace Quib {

engine::Tween Shake(Node* node, double time, double strength, double vibrate, double randomness, bool fade) {
  engine::TweenModule* tweens = detail::Tweens(node);
  if (!tweens) return {};
  engine::Tween t = tweens->ShakePosition(node->transform(), time, float(strength), static_cast<int>(vibrate),
                                          float(randomness), fade);
  return detail::AppendStep(node, t, {});
}

}  // namespace Quib
