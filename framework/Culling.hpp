#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"

namespace Quib {

/// Keeps its camera from culling anything within a huge box around it (the bent world draws
/// things the straight frustum would drop). The engine's renderer culls by layer only, never by
/// the frustum, so there is nothing to override: the component keeps the box for a renderer that
/// does.
class Culling : public engine::Behaviour {
 public:
  /// An orthographic box (x, y within +-99999, depth 0.01 to 99999) shifted back by half its
  /// depth, times the camera's world-to-camera matrix.
  static engine::Mat4 Matrix(const engine::Mat4& worldToCamera);
};

}  // namespace Quib
