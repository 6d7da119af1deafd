#pragma once
#include <memory>

namespace engine {
struct Sprite;
}

namespace Quib {

class Node;

/// Re-parents under `parent` (the scene root when null), keeping the local values.
void SetParent(Node* node, Node* parent);
/// The Quib::Node on the parent object, or null.
Node* GetParent(const Node* node);
/// The object's physics and render layer (children keep theirs).
void SetLayer(Node* node, int layer);
/// Sets the sprite of the sprite renderer and of the interface image, those present; with
/// `resize` the image takes the sprite's native size.
void SetSprite(Node* node, const std::shared_ptr<engine::Sprite>& sprite, bool resize = false);
void ChangeSprite(Node* node, const std::shared_ptr<engine::Sprite>& sprite, bool resize = false);

}  // namespace Quib
