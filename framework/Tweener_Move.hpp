#pragma once
#include "engine/core/Math.hpp"
#include "engine/tween/Tween.hpp"
#include "framework/Easing.hpp"

namespace Quib {

class Node;

// Each step appends one tween to the node's open chain, stores it as the node's `tween` and
// returns it. A null node appends nothing and returns a null tween.

/// Interface node: anchored position (3D); scene node: local position.
engine::Tween Move(Node* node, double time, double x, double y, double z, Easing ease = {});
engine::Tween Move(Node* node, double time, const engine::Vec3& target, Easing ease = {});
/// Local position by an offset, additive (several may run at once).
engine::Tween MoveBy(Node* node, double time, double x, double y, double z, Easing ease = {});
engine::Tween MoveBy(Node* node, double time, double x, double y, Easing ease = {});

}  // namespace Quib
