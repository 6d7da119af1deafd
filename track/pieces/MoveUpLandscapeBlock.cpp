/*
 * Lays the parts below the road at creation, and Activate later lifts them to y = 1, keeping their
 * x and z. A lone part is only moved, not resized.
 */
#include "track/pieces/MoveUpLandscapeBlock.hpp"

#include "engine/core/Transform.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Tweener_Move.hpp"
#include "track/pieces/BlockCell.hpp"
#include "track/pieces/PieceMotion.hpp"

namespace Quib::Application {

void MoveUpLandscapeBlock::OnCreate() {
  BlockBase::OnCreate();
  const auto& [parts, k] = PaintParts();
  if (parts.size() == 1) {
    Quib::SetPosition(parts[0], Math::Random(2.0f, 6.0f), sunkY, 0);
  } else if (parts.size() == 2) {
    BlockCell* own = parts[k];
    BlockCell* other = parts[1 - k];
    const float w = Math::Random(2.5f, 4.0f);
    const float u = Math::Random(2.0f, 3.0f);
    // The ball's part flush with its edge, the other part a little way in from it.
    own->Place(w, 2, 1, k == 0 ? w / 2 - 1 : 9 - w / 2, sunkY, 0);
    // With w = 3, u = 2 and k = 0, the ball's part covers -1 to 2 and the other 5.5 to 7.5; k = 1
    // mirrors this.
    other->Place(u, 2, 1, k == 0 ? w / 2 + 5 : 3 - w / 2, sunkY, 0);
  } else if (parts.size() >= 3) {
    float a = Math::Random(2.0f, 3.0f);
    const float b = 2;
    float c = 5 - a;
    // The right part is at least 2.5 wide: a = 2.8 would leave 2.2, so the widths become 3, 2 and
    // 2.5, with 2.5 open.
    if (c < 2.5f) {
      a = 3;
      c = 2.5f;
    }
    parts[0]->Place(a, 2, 1, a / 2 - 1, sunkY, 0);
    parts[1]->Place(b, 2, 1, a + b / 2 - 1, sunkY, 0);
    parts[2]->Place(c, 2, 1, 9 - c / 2, sunkY, 0);
  }
  for (BlockCell* cell : parts) Motion::Show(cell);
}

void MoveUpLandscapeBlock::Activate() {
  for (BlockCell* cell : cells) {
    if (!cell) continue;
    const engine::Vec3 p = cell->transform().localPosition();
    cell->Sequence({Move(cell, 0.2, p.x, 1, p.z, engine::Ease::InOutSine)});
  }
}

}  // namespace Quib::Application
