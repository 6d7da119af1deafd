#pragma once
#include "engine/tween/Tween.hpp"
#include "framework/Easing.hpp"

namespace Quib {

class Node;

/// Local scale to (x, y, z).
engine::Tween Scale(Node* node, double time, double x, double y, double z, Easing ease = {});
/// Uniform local scale.
engine::Tween Scale(Node* node, double time, double scale, Easing ease = {});
/// Local scale by the amounts, additive.
engine::Tween ScaleBy(Node* node, double time, double x, double y, double z, Easing ease = {});
engine::Tween ScaleBy(Node* node, double time, double scale, Easing ease = {});

}  // namespace Quib
