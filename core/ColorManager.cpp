/*
 * Copies one theme out of `colors` into `curColor` and tints the materials that are set; Awake
 * starts with theme 0.
 */
#include "core/ColorManager.hpp"

#include "engine/render/Material.hpp"

namespace Quib::Application {

void ColorManager::SetColorIndex(int index) {
  if (index < 0 || index >= static_cast<int>(colors.size())) return;
  colorIndex = index;
  curColor = colors[static_cast<size_t>(index)];
  if (road01) road01->SetColor(curColor.road01);
  if (road02) road02->SetColor(curColor.road02);
  if (jumpCircle) jumpCircle->SetColor(curColor.character);
}

}  // namespace Quib::Application
