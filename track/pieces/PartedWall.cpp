/*
 * Collects the non-null cells, picks the ball's one and sets colour classes; subclasses then place
 * the parts by count and index.
 */
#include "track/pieces/PartedWall.hpp"

#include "framework/Math.hpp"
#include "track/pieces/BlockCell.hpp"

namespace Quib::Application {

void PartedWall::UpdateColor() {
  UpdateColors(cells);
}

const PartedWall::Parts& PartedWall::PaintParts() {
  Parts& parts = present;
  parts.cells.clear();
  parts.ball = 0;
  for (BlockCell* cell : cells)
    if (cell) parts.cells.push_back(cell);
  const std::size_t n = parts.cells.size();
  if (n == 2)
    parts.ball = static_cast<std::size_t>(Math::Random(0, 1));
  else if (n >= 3)
    parts.ball = 1;
  // With no cells, ball stays 0 but names no part, so callers must check the count first.
  for (std::size_t i = 0; i < n && i < 3; ++i)
    parts.cells[i]->SetColorType(i == parts.ball ? BlockColorType::BlockColorBall : BlockColorType::BlockColorOther);
  return parts;
}

}  // namespace Quib::Application
