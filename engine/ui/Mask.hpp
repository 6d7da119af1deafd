#pragma once
#include "engine/core/Behaviour.hpp"

namespace engine {

/// Clips what its object's children draw, and where they catch the finger, to the object's
/// rectangle (its screen-aligned bounds when rotated). Nested masks clip to their overlap.
class Mask : public Behaviour {};

}  // namespace engine
