/*
 * Switches a node's trail renderer on and off and clears its trail.
 */
#include "framework/Node_Trail.hpp"

#include "framework/EngineComponents.hpp"
#include "framework/Node.hpp"

namespace Quib {

namespace {
engine::TrailRenderer* Trail(Node* node) { return node ? node->GetComponents().trailRenderer : nullptr; }
}  // namespace

void EnableTrail(Node* node, bool clear) {
  engine::TrailRenderer* trail = Trail(node);
  if (!trail) return;
  trail->SetEnabled(true);
  // With clear false, nothing here drops points laid before the trail was disabled.
  if (clear) ClearTrail(node);
}

void ClearTrail(Node* node) {
  if (engine::TrailRenderer* trail = Trail(node)) trail->Clear();
}

void DisableTrail(Node* node) {
  if (engine::TrailRenderer* trail = Trail(node)) trail->SetEnabled(false);
}

}  // namespace Quib
