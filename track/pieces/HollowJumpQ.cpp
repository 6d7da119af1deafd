/*
 * Starts with two walls of width 5 that meet, and changes their widths frame by frame while the
 * pad climbs. OnCreate works out goals and distances, and UpdateDistance covers them at twice the
 * distance per second, so wall and pad motion lasts about half a second. Apply must follow a
 * change of widths to move the walls themselves.
 */
#include "track/pieces/HollowJumpQ.hpp"

#include "engine/core/Transform.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Position.hpp"
#include "track/pieces/BlockCell.hpp"
#include "track/pieces/PieceMotion.hpp"

namespace Quib::Application {

namespace {
constexpr float kWallY = 3.7f;
constexpr float kWallZ = 10.0f;
constexpr float kSunk = -2.0f;
}  // namespace

void HollowJumpQ::Apply() { PlaceWalls(blockCells, kWallY, kWallZ); }

void HollowJumpQ::OnCreate() {
  SplitWall::OnCreate();
  ShowWalls(blockCells);
  if (jumpCell) jumpCell->SetColorType(BlockColorType::BlockColorBall);
  const float g = Math::Random(2.5f, 4.0f);
  const float w = Math::Random(1.5f, 4.5f);
  leftGoal = {w, 3.5f, 1};
  rightGoal = {10 - g - w, 3.5f, 1};
  leftScale = {5, 3.5f, 1};
  rightScale = {5, 3.5f, 1};
  Apply();
  if (blockCells.size() >= 3 && blockCells[2]) blockCells[2]->Place(10, 2, 1, ROAD_CENTER, 1, kWallZ);
  // The middle of the opening, measured from the road's centre.
  const float c = w + g / 2 - ROAD_HALF;
  const float padZ = Quib::GetPositionZ(jumpCell);
  padGoal = {c + 3, 0.55f, padZ};
  padPosition = {c + 3, kSunk, padZ};
  Quib::SetPosition(jumpCell, padPosition);
  const float markerZ = spRender ? spRender->localPosition().z : 0;
  markerPosition = {c + 4, 0.9f, markerZ};
  markerStart = {c + 4, kSunk, markerZ};
  if (spRender) spRender->SetLocalPosition(markerStart);
  leftShrink = 5 - leftGoal.x;
  // This can be negative: with g = 2.5 and w = 1.5 the right wall's goal is 6, so it widens by 1
  // while the left one shrinks by 3.5.
  rightShrink = 5 - rightGoal.x;
  padRise = 0.9f - kSunk;
}

void HollowJumpQ::UpdateDistance(float ballZ) {
  BlockBase::UpdateDistance(ballZ);
  if (phase == 1) {
    const float dt = Motion::FrameTime();
    leftScale.x -= 2 * leftShrink * dt;
    rightScale.x -= 2 * rightShrink * dt;
    padPosition.y += 2 * padRise * dt;
    markerPosition.y = padPosition.y;
    if (spRender) spRender->SetLocalPosition(markerPosition);
    Quib::SetPosition(jumpCell, padPosition);
    // Both walls cover their distance in the same time, so testing the left one is enough.
    if (leftScale.x <= leftGoal.x) phase = 2;
    Apply();
  } else if (phase == 2) {
    // The climb aims at 0.9; from now on the pad is held at 0.55, while the marker stays where the
    // climb left it.
    Quib::SetPosition(jumpCell, padGoal);
  }
}

void HollowJumpQ::UpdateColor() {
  UpdateColors(blockCells);
  if (jumpCell) jumpCell->UpdateColor();
}

}  // namespace Quib::Application
