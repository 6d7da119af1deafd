#pragma once
#include "track/pieces/PartedWall.hpp"

namespace Quib::Application {

/// A wall of one to three parts sunk in the road that rises when the ball comes near.
class MoveUpLandscapeBlock : public PartedWall {
 public:
  /// The height of the parts while sunk.
  static constexpr float sunkY = -1.1f;

  void OnCreate() override;
  void Activate() override;
};

}  // namespace Quib::Application
