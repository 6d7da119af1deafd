#pragma once
#include "engine/core/Math.hpp"

namespace Quib {

class Node;

// Local Euler angles in degrees.
engine::Vec3 GetRotation(const Node* node);
float GetRotationX(const Node* node);
float GetRotationY(const Node* node);
float GetRotationZ(const Node* node);
void SetRotation(Node* node, const engine::Vec3& rotation);
void SetRotation(Node* node, double x, double y, double z);
/// (0, 0, rotation): x and y go back to 0.
void SetRotation(Node* node, double rotation);
void SetRotationX(Node* node, double rotation);
void SetRotationY(Node* node, double rotation);
void SetRotationZ(Node* node, double rotation);

}  // namespace Quib
