#pragma once
#include <vector>

#include "engine/core/Math.hpp"
#include "track/pieces/BlockBase.hpp"

namespace Quib::Application {

class BlockCell;

/// A block that slides from one road edge to the other and back, without end, from the moment
/// it is laid. The piece never activates.
class MoveSingleBlock : public BlockBase {
 public:
  /// The first is used.
  std::vector<BlockCell*> cells;
  /// The far end of the slide: the start mirrored about the road's centre.
  engine::Vec3 farPosition{0};

  void OnCreate() override;
  void UpdateColor() override;
};

}  // namespace Quib::Application
