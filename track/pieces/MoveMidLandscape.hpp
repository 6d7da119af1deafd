#pragma once
#include <vector>

#include "engine/core/Math.hpp"
#include "track/pieces/BlockBase.hpp"

namespace Quib::Application {

class BlockCell;

/// A wall across the road whose opening slides from side to side without end, from the
/// moment it is laid.
class MoveMidLandscape : public BlockBase {
 public:
  /// Left wall, right wall.
  std::vector<BlockCell*> cells;
  engine::Vec3 leftScale{0}, rightScale{0}, leftPosition{0}, rightPosition{0};
  /// The first opening's size.
  engine::Vec3 gapSize{0};
  engine::Vec3 leftGoal{0}, rightGoal{0};
  /// 1: the opening moves right; 2: it moves left.
  int phase = 1;
  float slideSpeed = 0;

  void OnCreate() override;
  /// One sliding step; the ball plays no part.
  void UpdateDistance(float ballZ) override;
  void UpdateColor() override;

 protected:
  void Apply();
};

}  // namespace Quib::Application
