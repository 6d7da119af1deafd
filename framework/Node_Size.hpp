#pragma once
#include "engine/core/Math.hpp"

namespace Quib {

class Node;

/// Size of the mesh renderer's world bounds; zero without one.
engine::Vec3 GetSize(const Node* node);
/// The sprite's bounds (sprite renderer), else the layout rectangle's width, else 0.
float GetWidth(const Node* node);
float GetHeight(const Node* node);
/// GetWidth / GetHeight times the x scale.
float GetWidthScaled(const Node* node);
float GetHeightScaled(const Node* node);

}  // namespace Quib
