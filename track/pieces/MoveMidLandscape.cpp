/*
 * Slides an opening by widening one wall as much as the other narrows, swapping the goals at each
 * turn. The ball's distance is ignored.
 */
#include "track/pieces/MoveMidLandscape.hpp"

#include "framework/Math.hpp"
#include "track/pieces/BlockCell.hpp"
#include "track/pieces/PieceMotion.hpp"

namespace Quib::Application {

void MoveMidLandscape::Apply() { PlaceWalls(cells, 1, 0); }

void MoveMidLandscape::OnCreate() {
  SplitWall::OnCreate();
  phase = Math::Random(1, 2);
  ShowWalls(cells);
  const float w = Math::Random(4.0f, 5.0f);
  gapSize = {w, 2, 1};
  leftScale = {1, 2, 1};
  rightScale = {9 - w, 2, 1};
  leftGoal = {10 - w, 2, 1};
  rightGoal = {1, 2, 1};
  // A wider opening slides more slowly: w = 4 gives 2 per second, w = 5 gives 1.5.
  slideSpeed = (8 - w) / 2;
  Apply();
}

void MoveMidLandscape::UpdateDistance(float) {
  const float step = slideSpeed * Motion::FrameTime();
  const float w = gapSize.x;
  if (phase == 1) {
    leftScale.x += step;
    rightScale.x -= step;
    if (leftScale.x >= leftGoal.x) {
      // Both widths are set exactly, so no overshoot builds up. With w = 4 the walls turn at 6 and
      // 1, which leaves 3 open from then on.
      leftScale.x = leftGoal.x;
      rightScale.x = rightGoal.x;
      leftGoal.x = 1;
      rightGoal.x = 10 - w;
      phase = 2;
    }
  } else {
    leftScale.x -= step;
    rightScale.x += step;
    if (leftScale.x <= leftGoal.x) {
      leftScale.x = leftGoal.x;
      rightScale.x = rightGoal.x;
      leftGoal.x = 10 - w;
      rightGoal.x = 1;
      phase = 1;
    }
  }
  Apply();
}

void MoveMidLandscape::UpdateColor() {
  UpdateColors(cells);
}

}  // namespace Quib::Application
