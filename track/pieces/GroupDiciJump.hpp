#pragma once
#include <vector>

#include "track/pieces/BlockBase.hpp"

namespace Quib {
class Pool;
}

namespace Quib::Application {

/// A spike field with a jump pad before it: the pad is a figure taken from one of `jumpPool`
/// for each life of the group and handed back to its pool after it.
class GroupDiciJump : public BlockBase {
 public:
  /// Pools of jump figures.
  std::vector<Quib::Pool*> jumpPool;
  /// The jump figure of this life.
  Figure* jumpFigure = nullptr;

  void OnCreate() override;
  void OnRelease() override;
};

}  // namespace Quib::Application
