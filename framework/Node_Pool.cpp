/*
 * Null-tolerant access to a node's poolIndex; writing it does not move the node within its pool's
 * elements.
 */
#include "framework/Node_Pool.hpp"

#include "framework/Node.hpp"

namespace Quib {

int SetPoolIndex(Node* node, int index) {
  if (node) node->poolIndex = index;
  return index;
}

int GetPoolIndex(const Node* node) { return node ? node->poolIndex : 0; }

}  // namespace Quib
