#pragma once
#include "engine/tween/Tween.hpp"

namespace Quib {

class Node;

/// Position shake: `vibrate` shakes (truncated to a whole number), `randomness` in degrees,
/// fading out towards the end with `fade`.
engine::Tween Shake(Node* node, double time, double strength, double vibrate, double randomness, bool fade);

}  // namespace Quib
