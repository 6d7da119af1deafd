/*
 * Draws colours and a lane at each creation; the pad and ring move along x, while the block keeps
 * its place.
 */
#include "track/pieces/JumpBlock.hpp"

#include "engine/core/Transform.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Position.hpp"
#include "track/pieces/BlockCell.hpp"

namespace Quib::Application {

void JumpBlock::OnCreate() {
  Element::OnCreate();
  if (jumpCell) jumpCell->SetColorType(BlockColorType::BlockColorBall);
  if (blockCell) blockCell->SetColorType(static_cast<BlockColorType>(Math::Random(1, 3)));
  // The pad and its ring stand together in one of seven lanes.
  const float x = ROAD_CENTER + static_cast<float>(Math::Random(-3, 3));
  // With the road's centre at 4, the lanes are the whole numbers 1 to 7. The ring's local y and z
  // are kept.
  if (jumpCell) Quib::SetPositionX(jumpCell, x);
  if (jumpCircle) {
    engine::Vec3 p = jumpCircle->localPosition();
    p.x = x;
    jumpCircle->SetLocalPosition(p);
  }
}

void JumpBlock::UpdateColor() {
  if (jumpCell) jumpCell->UpdateColor();
  if (blockCell) blockCell->UpdateColor();
}

}  // namespace Quib::Application
