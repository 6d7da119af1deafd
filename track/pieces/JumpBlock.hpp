#pragma once
#include "track/pieces/BlockBase.hpp"

namespace engine {
class Transform;
}

namespace Quib::Application {

class BlockCell;

/// A block with a jump pad beside it; the pad and its ring stand together in one of seven lanes.
class JumpBlock : public BlockBase {
 public:
  BlockCell* jumpCell = nullptr;
  BlockCell* blockCell = nullptr;
  /// The pad's ring marker.
  engine::Transform* jumpCircle = nullptr;

  void OnCreate() override;
  void UpdateColor() override;
};

}  // namespace Quib::Application
