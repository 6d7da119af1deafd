/*
 * Colours and shows the cells at each creation, draws a starting direction at random, then turns
 * one part a little per frame, scaled by frame time so that speed does not depend on frame rate.
 */
#include "track/pieces/RotateBlock.hpp"

#include "framework/Math.hpp"
#include "track/pieces/BlockCell.hpp"
#include "track/pieces/PieceMotion.hpp"

namespace Quib::Application {

void RotateBlock::OnCreate() {
  BlockBase::OnCreate();
  // One draw decides both cells, so they end up in opposite colour classes.
  const bool first = Math::Probably(50);
  if (cells.size() >= 2 && cells[0] && cells[1]) {
    cells[0]->SetColorType(first ? BlockColorType::BlockColorOther : BlockColorType::BlockColorBall);
    cells[1]->SetColorType(first ? BlockColorType::BlockColorBall : BlockColorType::BlockColorOther);
  }
  for (BlockCell* cell : cells) Motion::Show(cell);
  turnSpeed = Math::Probably(50) ? 100.0f : -100.0f;
}

void RotateBlock::UpdateDistance(float) { Motion::Turn(rotateTrans, {0, 1, 0}, turnSpeed * Motion::FrameTime()); }

void RotateBlock::UpdateColor() {
  UpdateColors(cells);
}

void RotateBlockVertical::OnCreate() {
  BlockBase::OnCreate();
  if (!cells.empty() && cells[0]) cells[0]->SetColorType(BlockColorType::BlockColorOther);
  for (BlockCell* cell : cells) Motion::Show(cell);
  swingPositive = Math::Probably(50);
  swingSpeed = 60;
}

void RotateBlockVertical::UpdateDistance(float) {
  if (!rotateTrans) return;
  if (swingPositive) {
    Motion::Turn(rotateTrans, {0, 0, 1}, swingSpeed * Motion::FrameTime());
    const float a = Motion::AngleZ(rotateTrans);
    // The upper bound matters: on the way up from 330 through 359 the angle is also above 30, and
    // must not flip the swing. The window is 30 degrees wide, half a second of travel at speed 60.
    if (a >= 30 && a < 60) swingPositive = false;
  } else {
    Motion::Turn(rotateTrans, {0, 0, 1}, -swingSpeed * Motion::FrameTime());
    const float a = Motion::AngleZ(rotateTrans);
    // The mirror case: -30 reads as 330, and the angles from 30 down to 0 stay outside the window.
    if (a > 300 && a <= 330) swingPositive = true;
  }
}

void RotateBlockVertical::UpdateColor() {
  UpdateColors(cells);
}

}  // namespace Quib::Application
