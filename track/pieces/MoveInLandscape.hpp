#pragma once
#include <vector>

#include "engine/core/Math.hpp"
#include "track/pieces/SplitWall.hpp"

namespace Quib::Application {

class BlockCell;

/// Walls that grow in from both road edges when the ball comes near, overshoot a little and
/// settle, leaving an opening (phase 0 waiting for the ball, 1 growing, 2 settling, 3 done).
class MoveInLandscape : public SplitWall {
 public:
  /// Left wall, right wall.
  std::vector<BlockCell*> cells;
  float leftSpeed = 0, rightSpeed = 0;

  void OnCreate() override;
  void UpdateDistance(float ballZ) override;
  /// Starts the growing, with the walls shown.
  void Activate() override;
  void UpdateColor() override;

 protected:
  void Apply();
};

/// A wall closing the road that opens quickly when the ball comes near; each side gives up a
/// share of the opening in proportion to its width (phase 0 waiting, 1 opening, 2 done).
class MoveOutLandscape : public MoveInLandscape {
 public:
  void OnCreate() override;
  void UpdateDistance(float ballZ) override;
  /// Starts the opening; the walls stand from the start, so there is nothing to show.
  void Activate() override { SplitWall::Activate(); }
};

}  // namespace Quib::Application
