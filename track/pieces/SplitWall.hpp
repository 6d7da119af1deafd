#pragma once
#include <vector>

#include "engine/core/Math.hpp"
#include "track/pieces/BlockBase.hpp"

namespace Quib::Application {

class BlockCell;

/// A wall across the road in two parts, one flush with each road edge, whose widths the piece
/// changes to open, close or shift the gap between them. Each piece keeps its walls' sizes
/// (width, height, depth), their goals and where they were last placed.
class SplitWall : public BlockBase {
 public:
  engine::Vec3 leftScale{0}, rightScale{0}, leftPosition{0}, rightPosition{0}, leftGoal{0}, rightGoal{0};
  /// The step of the walls' motion, numbered by each piece; a piece that waits for the ball
  /// waits in 0, and the ball's coming starts 1.
  int phase = 0;

  /// The block's step, then phase 0.
  void OnCreate() override;
  void Activate() override { phase = 1; }

 protected:
  /// Sizes walls[0] to leftScale against the left edge and walls[1] to rightScale against the
  /// right one, at height y and depth z; fewer than two walls are left alone.
  void PlaceWalls(const std::vector<BlockCell*>& walls, float y, float z);
  /// Puts every cell in BlockColorOther and switches it on (null skipped).
  static void ShowWalls(const std::vector<BlockCell*>& cells);
};

}  // namespace Quib::Application
