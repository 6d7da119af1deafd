/*
 * Lays one wall of random width in a random lane each time the piece is created.
 */
#include "track/pieces/ShortBlock.hpp"

#include "framework/Math.hpp"
#include "track/pieces/BlockCell.hpp"

namespace Quib::Application {

void ShortBlock::OnCreate() {
  Element::OnCreate();
  if (cells.empty() || !cells[0]) return;
  BlockCell* cell = cells[0];
  cell->SetColorType(colorType);
  cell->Create(true);
  // The lane is a whole step from the centre: a draw of -2 gives ROAD_CENTER - 2.
  cell->Place(Math::Random(1.0f, 3.0f), 2, 1, ROAD_CENTER + static_cast<float>(Math::Random(-3, 3)), 1, 0);
}

void ShortBlock::UpdateColor() {
  UpdateColors(cells);
}

}  // namespace Quib::Application
