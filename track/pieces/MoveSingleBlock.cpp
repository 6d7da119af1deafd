/*
 * Lays one block at a random edge and gives it a looping tween there and back; without a first
 * cell nothing is laid.
 */
#include "track/pieces/MoveSingleBlock.hpp"

#include "framework/Math.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Move.hpp"
#include "track/pieces/BlockCell.hpp"
#include "track/pieces/PieceMotion.hpp"

namespace Quib::Application {

void MoveSingleBlock::OnCreate() {
  Figure::OnCreate();
  if (cells.empty() || !cells[0]) return;
  BlockCell* cell = cells[0];
  cell->SetColorType(static_cast<BlockColorType>(Math::Random(0, 3)));
  const auto w = static_cast<float>(Math::Random(1, 3));
  const float x = Math::Probably(50) ? w / 2 - 1 : 9 - w / 2;
  const engine::Vec3 start{x, 1, 0};
  // A block of width 2 starts at x 0 or 8 and has the other as its far end.
  farPosition = {2 * ROAD_CENTER - x, 1, 0};
  cell->Place(w, 2, 1, start.x, start.y, start.z);
  Motion::Show(cell);
  const Easing ease = engine::Ease::InOutSine;
  // The second move ends at the start, so the loop repeats without a jump.
  cell->Sequence({Move(cell, 2, farPosition, ease), Move(cell, 2, start, ease), Loops(cell)});
}

void MoveSingleBlock::UpdateColor() {
  UpdateColors(cells);
}

}  // namespace Quib::Application
