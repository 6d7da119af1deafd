/*
 * Lays a row of cells out of place and tweens them to recorded positions as the ball advances.
 * Both classes share the creation and distance steps and differ in Lay and BringIn. EnsureTargets
 * has to run before Lay, which writes into targets by index, and nextCell then walks the row once
 * per life.
 */
#include "track/pieces/MoveDownVerticalBlock.hpp"

#include "engine/core/Transform.hpp"
#include "framework/Math.hpp"
#include "framework/Tweener_Move.hpp"
#include "track/pieces/BlockCell.hpp"
#include "track/pieces/PieceMotion.hpp"

namespace Quib::Application {

namespace {
constexpr float kCellSpacing = 60.0f;
}

void MoveDownVerticalBlock::EnsureTargets() {
  if (targets.empty()) targets.assign(cells.size(), engine::Vec3(0));
}

void MoveDownVerticalBlock::OnCreate() {
  BlockBase::OnCreate();
  EnsureTargets();
  nextZ = 0;
  nextCell = 0;
  for (size_t k = 0; k < cells.size(); ++k) {
    if (cells[k]) Lay(cells[k], k);
    // A null cell still uses up its 60, so the later ones keep their distances.
    nextZ += kCellSpacing;
  }
}

void MoveDownVerticalBlock::Lay(BlockCell* cell, size_t k) {
  cell->SetColorType(static_cast<BlockColorType>(Math::Random(0, 3)));
  const auto h = static_cast<float>(Math::Random(3, 6));
  const float x = Math::Random(-4.5f, 4.5f) + ROAD_CENTER;
  // With h = 4 the centre starts at 10 and comes to rest at 2, where the pillar's foot is at 0.
  cell->Place(2, h, 2, x, h + 6, nextZ);
  targets[k] = {x, h / 2, nextZ};
  Motion::Hide(cell);
}

void MoveDownVerticalBlock::BringIn(BlockCell* cell, size_t k) {
  Motion::Show(cell);
  cell->Sequence({Move(cell, 0.2, targets[k], engine::Ease::InOutSine)});
}

void MoveDownVerticalBlock::UpdateDistance(float ballZ) {
  if (!activated) {
    if (transform().position().z - ballZ > triggerDis) return;
    activated = true;
  }
  // One call may bring in several cells; it stops at the first out of reach, and null cells are
  // passed over.
  while (nextCell < static_cast<int>(cells.size())) {
    BlockCell* cell = cells[static_cast<size_t>(nextCell)];
    if (cell && cell->transform().position().z - ballZ > triggerDis) return;
    if (cell) BringIn(cell, static_cast<size_t>(nextCell));
    ++nextCell;
  }
}

void MoveDownVerticalBlock::UpdateColor() {
  UpdateColors(cells);
}

void MoveUpVerticalBlock::Lay(BlockCell* cell, size_t k) {
  cell->SetColorType(static_cast<BlockColorType>(Math::Random(0, 3)));
  const auto h = static_cast<float>(Math::Random(3, 8));
  const float x = Math::Random(-4.0f, 4.0f) + ROAD_CENTER;
  // Just below the road.
  cell->Place(2, h, 2, x, -h / 2 - 0.5f, nextZ);
  // With h = 4 the centre starts at -2.5, so the top is 0.5 under the road.
  targets[k] = {x, h / 2, nextZ};
}

void MoveUpVerticalBlock::BringIn(BlockCell* cell, size_t k) {
  cell->Sequence({Move(cell, 0.3, targets[k], engine::Ease::InOutSine)});
}

}  // namespace Quib::Application
