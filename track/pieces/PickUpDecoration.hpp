#pragma once
#include "engine/core/Math.hpp"

namespace Quib {
class Pool;
}

namespace Quib::Application {

/// The flash left where a coin, a letter or a mile sign is picked up: a node of `pool` laid flat
/// at `position`, grown from scale 0 to 5 while it fades from 1 to 0 over 0.5 s, then given back.
/// Does nothing without a pool or when the pool hands out nothing.
void PlayPickUpDecoration(Quib::Pool* pool, const engine::Vec3& position);

}  // namespace Quib::Application
