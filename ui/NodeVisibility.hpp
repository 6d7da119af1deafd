#pragma once
#include "framework/Node.hpp"

namespace Quib::Application {

/// Shows a node of a screen: Create(true), so its creation hook runs once per showing.
inline void Activate(Quib::Node* node) {
  if (node) node->Create(true);
}

/// Hides a node of a screen, whether or not it was ever created: its object goes inactive
/// either way, so a node that has not had its first frame yet cannot create itself later.
inline void Deactivate(Quib::Node* node) {
  if (node) node->Destroy(node->states.create);
}

inline void SetShown(Quib::Node* node, bool shown) {
  if (shown)
    Activate(node);
  else
    Deactivate(node);
}

inline bool IsShown(const Quib::Node* node) { return node && node->states.create; }

}  // namespace Quib::Application
