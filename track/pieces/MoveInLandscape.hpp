#pragma once
#include <vector>

#include "engine/core/Math.hpp"
#include "track/pieces/BlockBase.hpp"

namespace Quib::Application {

class BlockCell;

/// Walls that grow in from both road edges when the ball comes near, overshoot a little and
/// settle, leaving an opening.
class MoveInLandscape : public BlockBase {
 public:
  /// Left wall, right wall.
  std::vector<BlockCell*> cells;
  engine::Vec3 leftScale{0}, rightScale{0}, leftPosition{0}, rightPosition{0}, leftGoal{0}, rightGoal{0};
  /// 0 waiting for the ball, 1 growing, 2 settling, 3 done.
  int phase = 0;
  float leftSpeed = 0, rightSpeed = 0;

  void OnCreate() override;
  void UpdateDistance(float ballZ) override;
  void UpdateColor() override;

 protected:
  void Apply();
};

/// A wall closing the road that opens quickly when the ball comes near; each side gives up a
/// share of the opening in proportion to its width.
class MoveOutLandscape : public MoveInLandscape {
 public:
  /// 0 waiting, 1 opening, 2 done.
  void OnCreate() override;
  void UpdateDistance(float ballZ) override;
};

}  // namespace Quib::Application
