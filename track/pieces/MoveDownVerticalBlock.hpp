#pragma once
#include <vector>

#include "engine/core/Math.hpp"
#include "track/pieces/BlockBase.hpp"

namespace Quib::Application {

class BlockCell;

/// Pillars 60 apart along the track that drop into place one by one, each when the ball comes
/// within `triggerDis` of it.
class MoveDownVerticalBlock : public BlockBase {
 public:
  std::vector<BlockCell*> cells;
  float nextZ = 0;
  /// Each cell's resting position.
  std::vector<engine::Vec3> targets;
  /// The first cell not yet brought into place.
  int nextCell = 0;

  void OnCreate() override;
  /// Arms the piece once within reach, then brings in every cell within reach, in order.
  void UpdateDistance(float ballZ) override;
  void UpdateColor() override;

 protected:
  /// One entry per cell, made once.
  void EnsureTargets();
  /// Sizes and places cell k out of place and records its resting position.
  virtual void Lay(BlockCell* cell, size_t k);
  virtual void BringIn(BlockCell* cell, size_t k);
};

/// Pillars that rise out of the road one by one as the ball comes near.
class MoveUpVerticalBlock : public MoveDownVerticalBlock {
 protected:
  void Lay(BlockCell* cell, size_t k) override;
  void BringIn(BlockCell* cell, size_t k) override;
};

}  // namespace Quib::Application
