/*
 * Exposes the fill of a node's interface image as a progress value; without a node or image,
 * writes are dropped.
 */
#include "framework/Node_Progress.hpp"

#include "framework/EngineComponents.hpp"
#include "framework/Node.hpp"

namespace Quib {

float GetProgress(const Node* node) {
  engine::Image* image = node ? node->GetComponents().imageRenderer : nullptr;
  return image ? image->fillAmount() : 0.0f;
}

void SetProgress(Node* node, double value) {
  // No clamping happens here.
  if (engine::Image* image = node ? node->GetComponents().imageRenderer : nullptr)
    image->SetFillAmount(float(value));
}

}  // namespace Quib
