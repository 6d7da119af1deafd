#pragma once
#include <vector>

#include "track/pieces/BlockBase.hpp"

namespace Quib::Application {

class BlockCell;

/// A wall of one to three parts sunk in the road that rises when the ball comes near.
class MoveUpLandscapeBlock : public BlockBase {
 public:
  /// The height of the parts while sunk.
  static constexpr float sunkY = -1.1f;
  /// One, two or three parts.
  std::vector<BlockCell*> cells;

  void OnCreate() override;
  void Activate() override;
  void UpdateColor() override;
};

}  // namespace Quib::Application
