#pragma once
#include "engine/tween/Tween.hpp"

namespace Quib {

class Node;

/// A pause of `time` seconds in the open chain; returns the chain.
engine::Sequence Delay(Node* node, double time);
/// A pause drawn uniformly between the bounds, anew on each call.
engine::Sequence Delay(Node* node, double min, double upper);

}  // namespace Quib
