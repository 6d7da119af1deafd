#pragma once
#include <vector>

#include "track/pieces/BlockBase.hpp"

namespace Quib::Application {

class BlockCell;

/// A block that spins about the vertical at 100 degrees per second, either way, from the
/// moment it is laid.
class RotateBlock : public BlockBase {
 public:
  /// The spinning part.
  Quib::Node* rotateTrans = nullptr;
  /// Two used.
  std::vector<BlockCell*> cells;
  /// Degrees per second.
  float turnSpeed = 100;

  void OnCreate() override;
  /// Turns the spinning part; the ball plays no part.
  void UpdateDistance(float ballZ) override;
  void UpdateColor() override;
};

/// A block that rocks about the along-track axis between about -30 and +30 degrees.
class RotateBlockVertical : public BlockBase {
 public:
  /// The rocking part.
  Quib::Node* rotateTrans = nullptr;
  /// The first is given a colour class.
  std::vector<BlockCell*> cells;
  bool swingPositive = false;
  /// Degrees per second.
  float swingSpeed = 60;

  void OnCreate() override;
  /// One rocking step; the sense flips inside the windows at 30 to 60 and 300 to 330 degrees.
  void UpdateDistance(float ballZ) override;
  void UpdateColor() override;
};

}  // namespace Quib::Application
