#pragma once
// How every tween step joins its node's chain.
#include "engine/tween/TweenModule.hpp"
#include "framework/Easing.hpp"
#include "framework/Node.hpp"

namespace Quib::detail {

/// Gives `t` its ease, appends it to the node's open chain and stores it as the node's tween.
inline engine::Tween AppendStep(Node* node, engine::Tween t, const Easing& ease) {
  if (ease.amplitude != 0 || ease.period != 0)
    t.SetEase(ease.ease, ease.amplitude, ease.period);
  else
    t.SetEase(ease.ease);
  t.SetLink(*node);
  node->GetSequence().Append(t);
  return node->SetTween(t);
}

/// The tween module when there is a node to animate and a module to do it.
inline engine::TweenModule* Tweens(const Node* node) { return node ? engine::TweenModule::Current() : nullptr; }

}  // namespace Quib::detail
