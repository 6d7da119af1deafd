#pragma once

namespace engine {

/// Where a text block sits relative to its origin (3D text) or its rectangle (interface text).
enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

}  // namespace engine
