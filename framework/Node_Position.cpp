/*
 * Reads and writes a node's position in the space that suits its kind, chosen on each call by
 * whether it has a RectTransform. Single-axis setters read the other components back and write the
 * whole position again.
 */
#include "framework/Node_Position.hpp"

#include "framework/EngineComponents.hpp"
#include "framework/Node.hpp"

namespace Quib {

engine::Vec3 GetPosition(const Node* node) {
  if (!node) return engine::Vec3(0);
  if (engine::RectTransform* rt = node->GetComponents().rectTransform) {
    const engine::Vec3 p = rt->anchoredPosition();
    return {p.x, p.y, 0};
  }
  return node->transform().localPosition();
}

float GetPositionX(const Node* node) { return GetPosition(node).x; }
float GetPositionY(const Node* node) { return GetPosition(node).y; }
// Bypasses GetPosition, which reports z as 0 for interface nodes, and reads the transform itself.
float GetPositionZ(const Node* node) { return node ? node->transform().localPosition().z : 0.0f; }

void SetPosition(Node* node, const engine::Vec3& position) {
  if (!node) return;
  if (engine::RectTransform* rt = node->GetComponents().rectTransform)
    rt->SetAnchoredPosition(engine::Vec2(position.x, position.y));
  else
    node->transform().SetLocalPosition(position);
}

void SetPosition(Node* node, double x, double y, double z) {
  SetPosition(node, engine::Vec3(float(x), float(y), float(z)));
}

// Fetches the current z first, so (1, 2, 3) set to 7, 8 becomes (7, 8, 3). SetPositionX and
// SetPositionY rely on this.
void SetPosition(Node* node, double x, double y) { SetPosition(node, x, y, GetPositionZ(node)); }

void SetPosition(Node* node, const engine::Vec2& position) { SetPosition(node, position.x, position.y); }

void SetPositionX(Node* node, double x) { SetPosition(node, x, GetPositionY(node)); }

void SetPositionY(Node* node, double y) { SetPosition(node, GetPositionX(node), y); }

void SetPositionZ(Node* node, double z) { SetPosition(node, GetPositionX(node), GetPositionY(node), z); }

}  // namespace Quib
