/*
 * Animates an image's fill amount from its current value to the given one as a step in the node's
 * chain.
 */
#include "framework/Tweener_Progress.hpp"

#include "framework/EngineComponents.hpp"
#include "framework/TweenStep.hpp"

namespace Quib {

engine::Tween Progress(Node* node, double time, double value, Easing ease) {
  engine::TweenModule* tweens = detail::Tweens(node);
  // Runs before the combined check below, so it has to test the node itself.
  engine::Image* image = node ? node->GetComponents().imageRenderer : nullptr;
  if (!tweens || !image) return {};
  engine::Tween t = tweens->To([image] { return image->fillAmount(); },
                               [image](float v) { image->SetFillAmount(v); }, float(value), time);
  return detail::AppendStep(node, t, ease);
}

}  // namespace Quib
