/*
 * Takes the material from the node's renderer at start, so that a later tint can reach it.
 */
#include "track/pieces/RoadDesc.hpp"

#include "engine/render/Material.hpp"
#include "engine/render/Renderable.hpp"

namespace Quib::Application {

void RoadDesc::OnStart() {
  Quib::Node::OnStart();
  if (engine::Renderable* r = GetComponents().renderer) material = r->material();
}

// Does nothing while no material is held, as before OnStart or without a renderer.
void RoadDesc::SetColorType(int) {
  if (material) material->SetColor({0, 0, 1, 1});
}

}  // namespace Quib::Application
