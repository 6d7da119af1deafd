/*
 * Builds a doorway from three boxes, with sizes drawn anew on each hand-out.
 */
#include "track/pieces/DoorBlock.hpp"

#include "framework/Math.hpp"
#include "track/pieces/BlockCell.hpp"

namespace Quib::Application {

void DoorBlock::OnCreate() {
  Element::OnCreate();
  for (BlockCell* cell : cells)
    if (cell) cell->SetColorType(BlockColorType::BlockColorOther);
  // Drawn in this order: door width, wall height, lintel thickness, left wall width.
  const float gap = Math::Random(2.5f, 4.0f);
  const float h = Math::Random(3.0f, 4.0f);
  const float t = Math::Random(1.0f, 2.0f);
  const float w = Math::Random(1.5f, 4.5f);
  // Checked after the draws, so the same random numbers are consumed even when nothing is placed.
  if (cells.size() < 3 || !cells[0] || !cells[1] || !cells[2]) return;
  cells[0]->Place(w, h, 1, w / 2 - 1, h / 2, 0);
  // The outer edges are -1 and 9. With a ROAD_LENGTH of 10, w = 3 and gap = 3 put the walls at -1
  // to 2 and 5 to 9.
  const float v = ROAD_LENGTH - gap - w;
  cells[1]->Place(v, h, 1, 9 - v / 2, h / 2, 0);
  cells[2]->Place(ROAD_LENGTH, t, 1, ROAD_CENTER, h + t / 2, 0);
}

void DoorBlock::UpdateColor() {
  UpdateColors(cells);
}

}  // namespace Quib::Application
