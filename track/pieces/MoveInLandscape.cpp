/*
 * Animates two walls by changing their widths each frame, with Apply placing them from the new
 * values. The first class grows them from nothing past their goals and settles back; the second
 * shrinks a closed wall. Speeds start in proportion to the goals, so both sides arrive together
 * and the left one's test serves for both.
 */
#include "track/pieces/MoveInLandscape.hpp"

#include <algorithm>

#include "framework/Math.hpp"
#include "track/pieces/BlockCell.hpp"
#include "track/pieces/PieceMotion.hpp"

namespace Quib::Application {

void MoveInLandscape::Apply() { PlaceWalls(cells, 1, 0); }

void MoveInLandscape::OnCreate() {
  SplitWall::OnCreate();
  for (BlockCell* cell : cells)
    if (cell) cell->SetColorType(BlockColorType::BlockColorOther);
  leftScale = {0, 2, 1};
  rightScale = {0, 2, 1};
  const float g = Math::Random(2.5f, 4.0f);
  const float w = Math::Random(2.0f, 4.0f);
  // The extra 0.4 is the overshoot: w = 3 and g = 3 grow to 3.4 and 4.4, then settle at 3 and 4,
  // leaving 3 open.
  leftGoal = {w + 0.4f, 2, 1};
  rightGoal = {10 - g - w + 0.4f, 2, 1};
  leftSpeed = 2 * leftGoal.x;
  rightSpeed = 2 * rightGoal.x;
  Apply();
  for (BlockCell* cell : cells) Motion::Hide(cell);
}

void MoveInLandscape::Activate() {
  SplitWall::Activate();
  for (BlockCell* cell : cells) Motion::Show(cell);
}

void MoveInLandscape::UpdateDistance(float ballZ) {
  BlockBase::UpdateDistance(ballZ);
  const float dt = Motion::FrameTime();
  if (phase == 1) {
    // The speed compounds: a frame of 0.02 s multiplies it by 1.06.
    leftSpeed += leftSpeed * dt * 3;
    leftScale.x += leftSpeed * dt;
    rightSpeed += rightSpeed * dt * 3;
    rightScale.x += rightSpeed * dt;
    if (leftScale.x >= leftGoal.x) {
      // Past the goal by 0.4 on both sides; the settling takes that back.
      leftScale.x = leftGoal.x;
      rightScale.x = rightGoal.x;
      leftGoal.x -= 0.4f;
      rightGoal.x = rightScale.x - 0.4f;
      phase = 2;
    }
    Apply();
  } else if (phase == 2) {
    // The braking of the left wall, made to stop at zero: a frame of 0.1 s or more would
    // otherwise turn the speed round and push the wall out over the road for good.
    const float brake = std::max(0.0f, 1 - dt * 10);
    leftSpeed *= brake;
    leftScale.x -= leftSpeed * dt;
    rightSpeed += rightSpeed * dt * 10;
    rightScale.x -= rightSpeed * dt;
    // A brake of zero leaves the left wall without speed, so the phase has to end here or it would
    // never reach its goal.
    if (leftScale.x <= leftGoal.x || brake == 0) {
      leftScale.x = leftGoal.x;
      rightScale.x = rightGoal.x;
      phase = 3;
    }
    Apply();
  }
}

void MoveInLandscape::UpdateColor() {
  UpdateColors(cells);
}

void MoveOutLandscape::OnCreate() {
  // The parent's OnCreate is passed by, since it would start the walls at zero width and hide
  // them.
  SplitWall::OnCreate();
  ShowWalls(cells);
  const float w = Math::Random(3.0f, 7.0f);
  leftScale = {w, 2, 1};
  rightScale = {10 - w, 2, 1};
  const float g = Math::Random(2.5f, 4.0f);
  // With w = 6 and g = 3 the left wall gives up 1.8 and the right one 1.2, ending at 4.2 and 2.8.
  const float d = w * g / 10;
  leftGoal = {w - d, 2, 1};
  rightGoal = {10 - w - g + d, 2, 1};
  leftSpeed = 2 * leftGoal.x;
  rightSpeed = 2 * rightGoal.x;
  Apply();
}

void MoveOutLandscape::UpdateDistance(float ballZ) {
  // The parent's step is not used: there phase 2 means settling, here it means done.
  BlockBase::UpdateDistance(ballZ);
  if (phase != 1) return;
  const float dt = Motion::FrameTime();
  leftSpeed += leftSpeed * dt * 3;
  leftScale.x -= leftSpeed * dt;
  rightSpeed += rightSpeed * dt * 3;
  rightScale.x -= rightSpeed * dt;
  if (leftScale.x <= leftGoal.x) {
    leftScale.x = leftGoal.x;
    rightScale.x = rightGoal.x;
    phase = 2;
  }
  Apply();
}

}  // namespace Quib::Application
