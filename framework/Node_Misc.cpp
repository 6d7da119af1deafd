/*
 * Changes a node's parent, layer or sprite, and does nothing (or returns null) for a null node.
 */
#include "framework/Node_Misc.hpp"

#include "framework/EngineComponents.hpp"
#include "framework/Node.hpp"

namespace Quib {

void SetParent(Node* node, Node* parent) {
  // With `false` the local values stay, so the node shifts in the world: local (1, 0, 0) under an
  // unrotated, unscaled parent at (5, 0, 0) lands at (6, 0, 0).
  if (node) node->transform().SetParent(parent ? &parent->transform() : nullptr, false);
}

Node* GetParent(const Node* node) {
  engine::Transform* parent = node ? node->transform().parent() : nullptr;
  return parent ? parent->gameObject().GetComponent<Node>() : nullptr;
}

void SetLayer(Node* node, int layer) {
  if (node) node->gameObject().SetLayer(layer);
}

void SetSprite(Node* node, const std::shared_ptr<engine::Sprite>& sprite, bool resize) {
  if (!node) return;
  const Base::Components& c = node->GetComponents();
  if (c.spriteRenderer) c.spriteRenderer->SetSprite(sprite);
  if (c.imageRenderer) {
    c.imageRenderer->sprite = sprite;
    // Must follow the assignment, since the native size is that of the current sprite.
    if (resize) c.imageRenderer->SetNativeSize();
  }
}

void ChangeSprite(Node* node, const std::shared_ptr<engine::Sprite>& sprite, bool resize) {
  SetSprite(node, sprite, resize);
}

}  // namespace Quib
