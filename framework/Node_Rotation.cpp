/*
 * Reads and writes a node's local rotation as Euler angles, with a null node reading as zero and
 * ignoring writes. Every setter ends in the vector overload.
 */
#include "framework/Node_Rotation.hpp"

#include "framework/EngineComponents.hpp"
#include "framework/Node.hpp"
#include "framework/VectorAxis.hpp"

namespace Quib {

engine::Vec3 GetRotation(const Node* node) {
  return node ? node->transform().localEulerAngles() : engine::Vec3(0);
}

float GetRotationX(const Node* node) { return GetRotation(node).x; }
float GetRotationY(const Node* node) { return GetRotation(node).y; }
float GetRotationZ(const Node* node) { return GetRotation(node).z; }

void SetRotation(Node* node, const engine::Vec3& rotation) {
  if (node) node->transform().SetLocalEulerAngles(rotation);
}

void SetRotation(Node* node, double x, double y, double z) {
  SetRotation(node, engine::Vec3(float(x), float(y), float(z)));
}

// From (10, 20, 30), a call with 45 gives (0, 0, 45); SetRotationZ is the one for changing z
// alone.
void SetRotation(Node* node, double rotation) { SetRotation(node, 0.0, 0.0, rotation); }

// SetAxis receives the component index and a getter and setter that must use the same angles.
void SetRotationX(Node* node, double rotation) { detail::SetAxis(node, 0, rotation, GetRotation, SetRotation); }
void SetRotationY(Node* node, double rotation) { detail::SetAxis(node, 1, rotation, GetRotation, SetRotation); }
void SetRotationZ(Node* node, double rotation) { detail::SetAxis(node, 2, rotation, GetRotation, SetRotation); }

}  // namespace Quib
