#pragma once
#include "engine/core/Math.hpp"

namespace Quib {

class Node;

// Interface nodes (with a RectTransform) use their anchored position, others their local
// position. A null node reads as zero and ignores writes.
engine::Vec3 GetPosition(const Node* node);
float GetPositionX(const Node* node);
float GetPositionY(const Node* node);
/// Always the local z, for both kinds.
float GetPositionZ(const Node* node);
void SetPosition(Node* node, const engine::Vec3& position);
/// Interface nodes ignore z.
void SetPosition(Node* node, double x, double y, double z);
/// Keeps z.
void SetPosition(Node* node, double x, double y);
void SetPosition(Node* node, const engine::Vec2& position);
void SetPositionX(Node* node, double x);
void SetPositionY(Node* node, double y);
/// No effect on an interface node.
void SetPositionZ(Node* node, double z);

}  // namespace Quib
