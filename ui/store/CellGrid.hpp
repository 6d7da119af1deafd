#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"

namespace Quib::Application::UI::Store {

/// Lays the active children of its rectangle out in rows from the top, in sibling order, and
/// makes the rectangle as tall as its rows (the store list's content). The children are
/// anchored at the top centre.
class CellGrid : public engine::Behaviour {
 public:
  int columns = 4;
  /// Distance between cell centres.
  engine::Vec2 pitch{250, 250};

  /// Places the cells now.
  void Layout();

 protected:
  void LateUpdate() override { Layout(); }
};

}  // namespace Quib::Application::UI::Store
