#pragma once
#include <vector>

#include "track/pieces/BlockBase.hpp"

namespace engine {
class Transform;
}

namespace Quib::Application {

class BlockCell;

/// A full-width low wall with a high wall on top that leaves an opening; a jump pad in front of
/// the opening lifts the ball through it.
class HollowJumpBlock : public BlockBase {
 public:
  /// Three used: left high wall, right high wall, low wall.
  std::vector<BlockCell*> blockCells;
  BlockCell* jumpCell = nullptr;
  /// The pad's marker.
  engine::Transform* spRender = nullptr;

  void OnCreate() override;
  void UpdateColor() override;
};

}  // namespace Quib::Application
