#pragma once
#include "engine/core/Math.hpp"

namespace Quib {

class Node;

/// The local x scale.
float GetScale(const Node* node);
float GetScaleX(const Node* node);
float GetScaleY(const Node* node);
float GetScaleZ(const Node* node);
/// Uniform local scale.
void SetScale(Node* node, double scale);
void SetScale(Node* node, const engine::Vec3& scale);
void SetScale(Node* node, double x, double y, double z);
void SetScaleX(Node* node, double scale);
void SetScaleY(Node* node, double scale);
void SetScaleZ(Node* node, double scale);

// The sprite renderer's mirror flags; false / nothing without one.
bool GetFlipX(const Node* node);
bool GetFlipY(const Node* node);
void SetFlipX(Node* node, bool state);
void SetFlipY(Node* node, bool state);

}  // namespace Quib
