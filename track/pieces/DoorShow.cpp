/*
 * Starts with two walls 5 wide under a lintel and resizes them during phase 1 until the drawn door
 * is open. OnCreate fixes the goals and shrink amounts, and UpdateDistance applies them by frame
 * time.
 */
#include "track/pieces/DoorShow.hpp"

#include "framework/Math.hpp"
#include "track/pieces/BlockCell.hpp"
#include "track/pieces/PieceMotion.hpp"

namespace Quib::Application {

void DoorShow::Apply() { PlaceWalls(cells, leftScale.y / 2, 0); }

void DoorShow::OnCreate() {
  SplitWall::OnCreate();
  ShowWalls(cells);
  // Drawn in this order: door width, wall height, lintel thickness.
  const float g = Math::Random(3.0f, 5.0f);
  const float h = Math::Random(3.0f, 4.0f);
  const float t = Math::Random(1.0f, 2.0f);
  leftScale = {5, h, 1};
  rightScale = {5, h, 1};
  const float w = Math::Random(1.5f, 4.5f);
  leftGoal = {w, h, 1};
  rightGoal = {10 - g - w, h, 1};
  if (cells.size() >= 3 && cells[2]) cells[2]->Place(10, t, 1, ROAD_CENTER, h + t / 2, 0);
  // With w = 2 and g = 4 the goals are 2 and 4, so the walls lose 3 and 1; at twice that per
  // second both arrive after half a second.
  leftShrink = 5 - leftGoal.x;
  rightShrink = 5 - rightGoal.x;
  Apply();
}

void DoorShow::UpdateDistance(float ballZ) {
  BlockBase::UpdateDistance(ballZ);
  if (phase != 1) return;
  const float dt = Motion::FrameTime();
  // A right goal wider than 5 makes that wall grow.
  leftScale.x -= 2 * leftShrink * dt;
  rightScale.x -= 2 * rightShrink * dt;
  // The left wall decides the end for both: it always has at least 0.5 to lose, while the right
  // one's shrink can be zero or negative.
  if (leftScale.x <= leftGoal.x) phase = 2;
  Apply();
}

void DoorShow::UpdateColor() {
  UpdateColors(cells);
}

}  // namespace Quib::Application
