#pragma once
#include <vector>

#include "engine/core/Math.hpp"
#include "track/pieces/SplitWall.hpp"

namespace Quib::Application {

class BlockCell;

/// A wall across the road whose opening slides from side to side without end, from the
/// moment it is laid (phase 1: the opening moves right; 2: it moves left).
class MoveMidLandscape : public SplitWall {
 public:
  /// Left wall, right wall.
  std::vector<BlockCell*> cells;
  /// The first opening's size.
  engine::Vec3 gapSize{0};
  float slideSpeed = 0;

  void OnCreate() override;
  /// One sliding step; the ball plays no part.
  void UpdateDistance(float ballZ) override;
  void UpdateColor() override;

 protected:
  void Apply();
};

}  // namespace Quib::Application
