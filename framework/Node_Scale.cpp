/*
 * Reads and writes a node's local scale and, separately, the mirror flags of its sprite renderer.
 * The scale setters all end in the vector overload, which holds the null check.
 */
#include "framework/Node_Scale.hpp"

#include "framework/EngineComponents.hpp"
#include "framework/Node.hpp"
#include "framework/VectorAxis.hpp"

namespace Quib {

namespace {
// A null node reads as scale 0, not 1, so sizes multiplied by it also become 0.
engine::Vec3 LocalScale(const Node* node) { return node ? node->transform().localScale() : engine::Vec3(0); }
}  // namespace

// Stands for the whole scale only while it is uniform: (2, 3, 1) reads as 2.
float GetScale(const Node* node) { return LocalScale(node).x; }
float GetScaleX(const Node* node) { return LocalScale(node).x; }
float GetScaleY(const Node* node) { return LocalScale(node).y; }
float GetScaleZ(const Node* node) { return LocalScale(node).z; }

void SetScale(Node* node, double scale) { SetScale(node, scale, scale, scale); }

void SetScale(Node* node, const engine::Vec3& scale) {
  if (node) node->transform().SetLocalScale(scale);
}

void SetScale(Node* node, double x, double y, double z) { SetScale(node, engine::Vec3(float(x), float(y), float(z))); }

void SetScaleX(Node* node, double scale) { detail::SetAxis(node, 0, scale, LocalScale, SetScale); }
void SetScaleY(Node* node, double scale) { detail::SetAxis(node, 1, scale, LocalScale, SetScale); }
void SetScaleZ(Node* node, double scale) { detail::SetAxis(node, 2, scale, LocalScale, SetScale); }

// Mirroring lives in the sprite's flag, not in the sign of the scale, so a negative x scale does
// not show up here.
bool GetFlipX(const Node* node) {
  engine::SpriteRenderer* sprite = node ? node->GetComponents().spriteRenderer : nullptr;
  return sprite && sprite->flipX;
}

bool GetFlipY(const Node* node) {
  engine::SpriteRenderer* sprite = node ? node->GetComponents().spriteRenderer : nullptr;
  return sprite && sprite->flipY;
}

void SetFlipX(Node* node, bool state) {
  if (engine::SpriteRenderer* sprite = node ? node->GetComponents().spriteRenderer : nullptr) sprite->flipX = state;
}

void SetFlipY(Node* node, bool state) {
  if (engine::SpriteRenderer* sprite = node ? node->GetComponents().spriteRenderer : nullptr) sprite->flipY = state;
}

}  // namespace Quib
