/*
 * Keeps two walls against the road edges, sized from the stored scales, so a change of width
 * followed by PlaceWalls moves the gap.
 */
#include "track/pieces/SplitWall.hpp"

#include "track/pieces/BlockCell.hpp"
#include "track/pieces/PieceMotion.hpp"

namespace Quib::Application {

void SplitWall::OnCreate() {
  BlockBase::OnCreate();
  phase = 0;
}

void SplitWall::PlaceWalls(const std::vector<BlockCell*>& walls, float y, float z) {
  if (walls.size() < 2) return;
  // The scales must be set first. Widths 3 and 4 cover -1 to 2 and 5 to 9, leaving a gap of 3.
  leftPosition = Motion::PlaceWall(walls[0], leftScale, true, y, z);
  rightPosition = Motion::PlaceWall(walls[1], rightScale, false, y, z);
}

void SplitWall::ShowWalls(const std::vector<BlockCell*>& cells) {
  for (BlockCell* cell : cells) {
    if (!cell) continue;
    cell->SetColorType(BlockColorType::BlockColorOther);
    Motion::Show(cell);
  }
}

}  // namespace Quib::Application
