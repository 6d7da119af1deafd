/*
 * Lays a low bar with two high walls on it, split at random widths, then sets the pad and its
 * marker from the same two draws. Nothing moves afterwards.
 */
#include "track/pieces/HollowJumpBlock.hpp"

#include "engine/core/Transform.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Position.hpp"
#include "track/pieces/BlockCell.hpp"

namespace Quib::Application {

void HollowJumpBlock::OnCreate() {
  Element::OnCreate();
  for (BlockCell* cell : blockCells) {
    if (!cell) continue;
    cell->SetColorType(BlockColorType::BlockColorOther);
    cell->Create(true);
  }
  if (jumpCell) jumpCell->SetColorType(BlockColorType::BlockColorBall);
  const float gap = Math::Random(2.5f, 4.0f);
  const float w = Math::Random(1.5f, 4.5f);
  if (blockCells.size() >= 3 && blockCells[0] && blockCells[1] && blockCells[2]) {
    // The high walls span y 2 to 5.5, on top of the bar's 0 to 2. With w = 3 and gap = 3 they
    // cover x -1 to 2 and 5 to 9.
    blockCells[0]->Place(w, 3.5f, 1, w / 2 - 1, 3.75f, 10);
    const float v = ROAD_LENGTH - gap - w;
    blockCells[1]->Place(v, 3.5f, 1, 9 - v / 2, 3.75f, 10);
    blockCells[2]->Place(ROAD_LENGTH, 2, 1, ROAD_CENTER, 1, 10);
  }
  // The middle of the opening, measured from the road's centre.
  const float c = w + gap / 2 - ROAD_HALF;
  if (jumpCell) Quib::SetPosition(jumpCell, c + 3, 0.9, Quib::GetPositionZ(jumpCell));
  // For w = 3 and gap = 3, c is -0.5 and the marker stands at 3.5.
  if (spRender) spRender->SetLocalPosition({c + 4, 0.6f, spRender->localPosition().z});
}

void HollowJumpBlock::UpdateColor() {
  UpdateColors(blockCells);
  if (jumpCell) jumpCell->UpdateColor();
}

}  // namespace Quib::Application
