#pragma once
#include "engine/core/Behaviour.hpp"

namespace engine {

/// Settings for a whole subtree of the interface: groups nest and their effects combine.
class CanvasGroup : public Behaviour {
 public:
  /// Multiplies the alpha of every graphic below (and of nested groups), 0..1.
  float alpha = 1.0f;
  /// When false the subtree still catches the finger but its handlers get no events.
  bool interactable = true;
  /// When false the finger passes through the subtree to whatever lies under it.
  bool blocksRaycasts = true;
};

}  // namespace engine
