#pragma once
#include <vector>

#include "engine/core/Math.hpp"
#include "track/pieces/SplitWall.hpp"

namespace Quib::Application {

class BlockCell;

/// A wall closing the road under a lintel that opens a door when the ball comes near (phase 0
/// waiting, 1 opening, 2 done).
class DoorShow : public SplitWall {
 public:
  /// Left wall, right wall, lintel.
  std::vector<BlockCell*> cells;
  /// What each wall gives up, in its full half second.
  float leftShrink = 0, rightShrink = 0;

  void OnCreate() override;
  void UpdateDistance(float ballZ) override;
  void UpdateColor() override;

 protected:
  void Apply();
};

}  // namespace Quib::Application
