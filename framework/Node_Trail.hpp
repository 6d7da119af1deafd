#pragma once

namespace Quib {

class Node;

// Each does nothing without a trail renderer.
void EnableTrail(Node* node, bool clear = false);
void ClearTrail(Node* node);
void DisableTrail(Node* node);

}  // namespace Quib
