/*
 * Appends a fixed or random pause to the node's open sequence and returns that sequence, or an
 * empty one for a null node.
 */
#include "framework/Tweener_Delay.hpp"

#include "framework/Node.hpp"

namespace Quib {

engine::Sequence Delay(Node* node, double time) {
  if (!node) return {};
  engine::Sequence s = node->GetSequence();
  s.AppendInterval(time);
  return s;
}

// Picked over the fixed pause by its third argument.
engine::Sequence Delay(Node* node, double min, double upper) {
  if (!node) return {};
  engine::Sequence s = node->GetSequence();
  s.AppendRandomInterval(float(min), float(upper));
  return s;
}

}  // namespace Quib
