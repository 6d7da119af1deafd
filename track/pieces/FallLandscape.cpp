#include "track/pieces/FallLandscape.hpp"

#include "framework/Math.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Rotation.hpp"
#include "framework/Node_Scale.hpp"
#include "track/pieces/BlockCell.hpp"
#include "track/pieces/PieceMotion.hpp"

namespace Quib::Application {

void FallLandscape::OnCreate() {
  BlockBase::OnCreate();
  const float w = Math::Random(4.0f, 5.5f);
  if (!cells.empty() && cells[0]) {
    Quib::SetScale(cells[0], w, 2, 1);
    cells[0]->SetColorType(BlockColorType::BlockColorOther);
  }
  // The barrier hangs under the pivot, which is not one of the figure's own children.
  for (BlockCell* cell : cells) Motion::Show(cell);
  fromLeft = Math::Probably(50);
  Quib::SetPosition(rotateTrans, fromLeft ? 0 : 8, 0, 0);
  if (!cells.empty()) Quib::SetPosition(cells[0], fromLeft ? w / 2 : -w / 2, 1, 0);
  // Upright at the road's edge.
  Quib::SetRotation(rotateTrans, 0, 0, fromLeft ? 90 : -90);
}

void FallLandscape::Activate() {
  if (rotateTrans) rotateTrans->Sequence({Motion::LocalRotate(rotateTrans, 0.6, {0, 0, 0}, engine::Ease::InExpo)});
}

void FallLandscape::UpdateColor() {
  UpdateColors(cells);
}

}  // namespace Quib::Application
