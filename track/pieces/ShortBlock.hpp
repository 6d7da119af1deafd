#pragma once
#include <vector>

#include "track/pieces/BlockBase.hpp"

namespace Quib::Application {

class BlockCell;

/// A short wall, 1 to 3 wide, in one of seven lanes.
class ShortBlock : public BlockBase {
 public:
  /// The first is used.
  std::vector<BlockCell*> cells;
  BlockColorType colorType = BlockColorType::BlockColorOther;

  void OnCreate() override;
  void UpdateColor() override;
};

}  // namespace Quib::Application
