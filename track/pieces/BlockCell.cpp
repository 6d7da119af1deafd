/*
 * Paints a cell by setting the theme colour on its material and, with childSameColor, on the
 * materials of its children. OnStart gathers the material and the child renderers, and UpdateColor
 * works from that stored list, so a child attached later is not painted.
 */
#include "track/pieces/BlockCell.hpp"

#include "engine/core/Transform.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderable.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Scale.hpp"

namespace Quib::Application {

void BlockCell::OnStart() {
  // Not the element's start step: a cell is painted through its material, not its vertices.
  Quib::Node::OnStart();
  if (engine::Renderable* own = GetComponents().renderer) material = own->material();
  // The flag keeps the child list from being built again if OnStart runs more than once.
  if (childSameColor && !childRenderersMade && transform().childCount() > 0) {
    childRenderersMade = true;
    // A child without a renderer leaves a null entry, which UpdateColor skips.
    childRenderers.assign(static_cast<size_t>(transform().childCount()), nullptr);
    for (int i = 0; i < transform().childCount(); ++i)
      childRenderers[static_cast<size_t>(i)] = transform().GetChild(i)->gameObject().GetComponent<engine::Renderable>();
  }
}

void BlockCell::OnActivated() {
  Shape::OnActivated();
  // Painted on each activation, so a reused cell takes the theme colour of the moment.
  UpdateColor();
}

void BlockCell::UpdateColor() {
  const engine::Color color = ThemeColor();
  if (material) material->SetColor(color);
  for (engine::Renderable* child : childRenderers)
    if (child)
      if (engine::Material* m = child->material()) m->SetColor(color);
}

void UpdateColors(const std::vector<BlockCell*>& cells) {
  for (BlockCell* cell : cells)
    if (cell) cell->UpdateColor();
}

void BlockCell::Update() {
  // With autoRemove off the element's update does not run at all, so it cannot remove the cell.
  if (autoRemove) Element::Update();
}

void BlockCell::Place(float width, float height, float depth, float x, float y, float z) {
  Quib::SetScale(this, width, height, depth);
  Quib::SetPosition(this, x, y, z);
}

}  // namespace Quib::Application
