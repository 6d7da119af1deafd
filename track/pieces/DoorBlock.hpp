#pragma once
#include <vector>

#include "track/pieces/BlockBase.hpp"

namespace Quib::Application {

class BlockCell;

/// Two walls with a door between them and a lintel across the whole road on top.
class DoorBlock : public BlockBase {
 public:
  /// Three used: left wall, right wall, lintel.
  std::vector<BlockCell*> cells;

  void OnCreate() override;
  void UpdateColor() override;
};

}  // namespace Quib::Application
