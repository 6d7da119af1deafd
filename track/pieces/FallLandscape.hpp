#pragma once
#include <vector>

#include "track/pieces/BlockBase.hpp"

namespace Quib::Application {

class BlockCell;

/// A barrier standing upright at one road edge that falls flat across the road when the ball
/// comes near.
class FallLandscape : public BlockBase {
 public:
  /// The pivot the barrier hangs from.
  Quib::Node* rotateTrans = nullptr;
  /// The first is the barrier.
  std::vector<BlockCell*> cells;
  bool fromLeft = false;

  void OnCreate() override;
  void Activate() override;
  void UpdateColor() override;
};

}  // namespace Quib::Application
