#include "track/pieces/HollowBlock.hpp"

#include "framework/Math.hpp"
#include "track/pieces/BlockCell.hpp"

namespace Quib::Application {

void HollowBlock::OnCreate() {
  Element::OnCreate();
  activated = false;
  for (BlockCell* cell : cells) {
    if (!cell) continue;
    cell->SetColorType(BlockColorType::BlockColorOther);
    cell->Create(true);
  }
  if (cells.size() < 2 || !cells[0] || !cells[1]) return;
  const float gap = Math::Random(2.5f, 3.0f);
  const float w = static_cast<float>(Math::Random(2, 4));
  // Centred piece: the walls stand flush with the edges at -5 and 5; the opening is gap + 2.
  cells[0]->Place(w, 2, 1, w / 2 - ROAD_HALF, 1, 0);
  const float v = 8 - w - gap;
  cells[1]->Place(v, 2, 1, ROAD_HALF - v / 2, 1, 0);
}

void HollowBlock::UpdateColor() {
  UpdateColors(cells);
}

}  // namespace Quib::Application
