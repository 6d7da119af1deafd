#pragma once

namespace Quib {

class Node;

/// Fill amount (0 to 1) of the interface image; 0 without one.
float GetProgress(const Node* node);
void SetProgress(Node* node, double value);

}  // namespace Quib
