/*
 * Measures a node from whichever renderer or layout rectangle it has; nothing is cached, so each
 * call reads current bounds.
 */
#include "framework/Node_Size.hpp"

#include "framework/EngineComponents.hpp"
#include "framework/Node.hpp"
#include "framework/Node_Scale.hpp"

namespace Quib {

engine::Vec3 GetSize(const Node* node) {
  engine::MeshRenderer* mesh = node ? node->GetComponents().meshRenderer : nullptr;
  return mesh ? mesh->worldBounds().size : engine::Vec3(0);
}

float GetWidth(const Node* node) {
  if (!node) return 0;
  const Base::Components& c = node->GetComponents();
  // The sprite wins when a node has both. Its bounds are local, so the node's scale is not yet
  // included.
  if (c.spriteRenderer) return c.spriteRenderer->localBounds().size.x;
  if (c.rectTransform) return c.rectTransform->rect().width;
  return 0;
}

float GetHeight(const Node* node) {
  if (!node) return 0;
  const Base::Components& c = node->GetComponents();
  if (c.spriteRenderer) return c.spriteRenderer->localBounds().size.y;
  if (c.rectTransform) return c.rectTransform->rect().height;
  return 0;
}

// With scale (3, 5, 1), a width of 2 gives 6.
float GetWidthScaled(const Node* node) { return GetWidth(node) * GetScale(node); }
float GetHeightScaled(const Node* node) { return GetHeight(node) * GetScale(node); }

}  // namespace Quib
