/*
 * Places the active children again at every LateUpdate, writing a position or height only when it
 * differs, so a settled list is left untouched.
 */
#include "ui/store/CellGrid.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"

namespace Quib::Application::UI::Store {

void CellGrid::Layout() {
  auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
  if (!rect || columns < 1) return;
  int placed = 0;
  for (engine::Transform* child : transform().children()) {
    auto* cell = dynamic_cast<engine::RectTransform*>(child);
    if (!cell || !cell->gameObject().activeSelf()) continue;
    const int row = placed / columns, column = placed % columns;
    // With 4 columns and a pitch of 250, the sixth active cell (placed 5) gets row 1, column 1 and
    // lands at (-125, -375).
    const engine::Vec2 at{(column - (columns - 1) / 2.0f) * pitch.x, -(row + 0.5f) * pitch.y};
    const engine::Vec3 now = cell->anchoredPosition();
    if (now.x != at.x || now.y != at.y) cell->SetAnchoredPosition(at);
    ++placed;
  }
  const int rows = (placed + columns - 1) / columns;
  const float height = rows * pitch.y;
  if (rect->sizeDelta().y != height) rect->SetSizeDelta({rect->sizeDelta().x, height});
}

}  // namespace Quib::Application::UI::Store
