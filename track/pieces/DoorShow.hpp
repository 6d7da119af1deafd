#pragma once
#include <vector>

#include "engine/core/Math.hpp"
#include "track/pieces/BlockBase.hpp"

namespace Quib::Application {

class BlockCell;

/// A wall closing the road under a lintel that opens a door when the ball comes near.
class DoorShow : public BlockBase {
 public:
  /// Left wall, right wall, lintel.
  std::vector<BlockCell*> cells;
  /// 0 waiting, 1 opening, 2 done.
  int phase = 0;
  engine::Vec3 leftScale{0}, rightScale{0}, leftPosition{0}, rightPosition{0};
  /// What each wall gives up, in its full half second.
  float leftShrink = 0, rightShrink = 0;
  engine::Vec3 leftGoal{0}, rightGoal{0};

  void OnCreate() override;
  void UpdateDistance(float ballZ) override;
  void UpdateColor() override;

 protected:
  void Apply();
};

}  // namespace Quib::Application
