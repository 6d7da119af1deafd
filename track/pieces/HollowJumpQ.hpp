#pragma once
#include <vector>

#include "engine/core/Math.hpp"
#include "track/pieces/BlockBase.hpp"

namespace engine {
class Transform;
}

namespace Quib::Application {

class BlockCell;

/// A closed wall on a low bar that opens when the ball comes near while a jump pad rises out
/// of the road before the opening.
class HollowJumpQ : public BlockBase {
 public:
  /// Left wall, right wall, bar.
  std::vector<BlockCell*> blockCells;
  /// The pad.
  BlockCell* jumpCell = nullptr;
  /// The pad's marker.
  engine::Transform* spRender = nullptr;
  /// 0 waiting, 1 opening, 2 done.
  int phase = 0;
  engine::Vec3 leftScale{0}, rightScale{0}, leftPosition{0}, rightPosition{0};
  float leftShrink = 0, rightShrink = 0, padRise = 0;
  engine::Vec3 padPosition{0}, markerStart{0}, leftGoal{0}, rightGoal{0}, padGoal{0}, markerPosition{0};

  void OnCreate() override;
  void UpdateDistance(float ballZ) override;
  void UpdateColor() override;

 protected:
  void Apply();
};

}  // namespace Quib::Application
