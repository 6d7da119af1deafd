#pragma once
#include "engine/tween/Tween.hpp"
#include "framework/Easing.hpp"

namespace Quib {

class Node;

/// Fill amount of the interface image to `value`; null tween without an image.
engine::Tween Progress(Node* node, double time, double value, Easing ease = {});

}  // namespace Quib
