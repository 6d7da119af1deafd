#pragma once
// How the single-axis setters of the node operations (rotation, scale, velocities) keep the
// other two axes.
#include "engine/core/Math.hpp"

namespace Quib {
class Node;
}

namespace Quib::detail {

using VectorGetter = engine::Vec3 (*)(const Node*);
using VectorSetter = void (*)(Node*, const engine::Vec3&);

/// Writes axis `axis` (0 x, 1 y, 2 z) of the vector `get` reads, through `set`, with the other
/// two axes as they read now.
inline void SetAxis(Node* node, int axis, double value, VectorGetter get, VectorSetter set) {
  engine::Vec3 v = get(node);
  v[axis] = static_cast<float>(value);
  set(node, v);
}

}  // namespace Quib::detail
