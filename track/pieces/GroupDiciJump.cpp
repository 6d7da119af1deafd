#include "track/pieces/GroupDiciJump.hpp"

#include "engine/core/Transform.hpp"
#include "framework/Math.hpp"
#include "framework/Pool.hpp"

namespace Quib::Application {

void GroupDiciJump::OnCreate() {
  BlockBase::OnCreate();
  jumpFigure = nullptr;
  if (jumpPool.empty()) return;
  Quib::Pool* pool = Quib::ListExtensions::Random(jumpPool);
  Figure* pad = pool ? pool->Create<Figure>() : nullptr;
  if (!pad) return;
  pad->transform().SetParent(&transform(), false);
  pad->transform().SetLocalPosition({0, 0, 0});
  pad->transform().SetLocalRotation({1, 0, 0, 0});
  pad->jump = true;
  jumpFigure = pad;
}

void GroupDiciJump::OnRelease() {
  // A pool clear may have taken the pad back already; then it is no longer ours to move.
  if (jumpFigure && jumpFigure->states.create && jumpFigure->transform().parent() == &transform()) {
    // Out to the scene root with its local values: it lands behind the camera, where its own
    // step hands it back to its pool.
    jumpFigure->jump = false;
    jumpFigure->transform().SetParent(nullptr, false);
  }
  jumpFigure = nullptr;
  BlockBase::OnRelease();
}

}  // namespace Quib::Application
