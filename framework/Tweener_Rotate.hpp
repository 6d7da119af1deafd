#pragma once
#include "engine/tween/Tween.hpp"
#include "framework/Easing.hpp"

namespace Quib {

class Node;

/// World orientation to the Euler angles, the shortest way.
engine::Tween Rotate(Node* node, double time, double x, double y, double z, Easing ease = {});
/// The current local x and y angles with a new z, as a world orientation.
engine::Tween Rotate(Node* node, double time, double rotation, Easing ease = {});
/// Local rotation by the angles, additive, in the given mode.
engine::Tween RotateBy(Node* node, double time, double x, double y, double z, engine::RotateMode rotateMode,
                       Easing ease = {});
/// By (0, 0, rotation), turning the full angle even past whole turns.
engine::Tween RotateBy(Node* node, double time, double rotation, Easing ease = {});

}  // namespace Quib
