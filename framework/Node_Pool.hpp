#pragma once

namespace Quib {

class Node;

/// Writes poolIndex and returns it.
int SetPoolIndex(Node* node, int index);
/// 0 for a null node.
int GetPoolIndex(const Node* node);

}  // namespace Quib
