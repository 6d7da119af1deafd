#pragma once
#include <vector>

#include "engine/core/Math.hpp"
#include "track/pieces/SplitWall.hpp"

namespace engine {
class Transform;
}

namespace Quib::Application {

class BlockCell;

/// A closed wall on a low bar that opens when the ball comes near while a jump pad rises out
/// of the road before the opening (phase 0 waiting, 1 opening, 2 done).
class HollowJumpQ : public SplitWall {
 public:
  /// Left wall, right wall, bar.
  std::vector<BlockCell*> blockCells;
  /// The pad.
  BlockCell* jumpCell = nullptr;
  /// The pad's marker.
  engine::Transform* spRender = nullptr;
  float leftShrink = 0, rightShrink = 0, padRise = 0;
  engine::Vec3 padPosition{0}, markerStart{0}, padGoal{0}, markerPosition{0};

  void OnCreate() override;
  void UpdateDistance(float ballZ) override;
  void UpdateColor() override;

 protected:
  void Apply();
};

}  // namespace Quib::Application
