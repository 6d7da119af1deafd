/*
 * Compares its z with the main camera's: with length 200 and the camera at 500, it goes below 300.
 */
#include "core/ElementCell.hpp"

#include "core/Controller.hpp"
#include "engine/core/GameObject.hpp"

namespace Quib::Application {

void ElementCell::Update() {
  if (!controller || !controller->cameras.main) return;
  const float cameraZ = controller->cameras.main->transform().position().z;
  if (transform().position().z < cameraZ - static_cast<float>(length)) Destroy(true);
}

}  // namespace Quib::Application
