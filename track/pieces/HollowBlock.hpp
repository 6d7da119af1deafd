#pragma once
#include <vector>

#include "track/pieces/BlockBase.hpp"

namespace Quib::Application {

class BlockCell;

/// Two walls flush with the road's edges and an opening 4.5 to 5 wide between them. Centred on
/// its own origin (the road spans x from -5 to 5).
class HollowBlock : public BlockBase {
 public:
  /// Two used: left, right.
  std::vector<BlockCell*> cells;

  void OnCreate() override;
  void UpdateColor() override;
};

}  // namespace Quib::Application
