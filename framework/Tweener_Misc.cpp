/*
 * Changes the node's sequence in place: adding a callback step, setting a completion callback, the
 * loops or an id. A null node is ignored, and the returned tween is empty in either case.
 */
#include "framework/Tweener_Misc.hpp"

#include "framework/Node.hpp"

namespace Quib {

engine::Tween Finish(Node* node, std::function<void()> callback) {
  if (node) node->GetSequence().AppendCallback(std::move(callback));
  return {};
}

// Set on the sequence as a whole, whereas Finish adds a step at its current end.
engine::Tween Complete(Node* node, std::function<void()> callback) {
  if (node) node->GetSequence().OnStepComplete(std::move(callback));
  return {};
}

engine::Tween Loops(Node* node) { return Loops(node, -1, engine::LoopType::Restart); }

engine::Tween Loops(Node* node, engine::LoopType type) { return Loops(node, -1, type); }

engine::Tween Loops(Node* node, int count, engine::LoopType type) {
  if (node) node->GetSequence().SetLoops(count, type);
  return {};
}

engine::Tween Name(Node* node, const std::string& name) {
  if (node) node->GetSequence().SetId(name);
  return {};
}

}  // namespace Quib
