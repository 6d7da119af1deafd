/*
 * Repaints an obstacle body in the environment's colour on each activation, through vertex colours
 * or, for ShapeShuzi, through the material.
 */
#include "track/pieces/Shape.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Transform.hpp"

#include "core/Controller.hpp"
#include "core/Environment.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderable.hpp"

namespace Quib::Application {

engine::Color Shape::ThemeColor() const {
  if (controller && controller->environment) return controller->environment->GetColor(1);
  return {1, 1, 1, 1};
}

void Shape::OnActivated() {
  Element::OnActivated();
  SetVertexColor(ThemeColor());
}

// Calls Element's step directly, passing over Shape's, so the vertex colours are not painted as
// well.
void ShapeShuzi::OnActivated() {
  Element::OnActivated();
  if (renderer)
    if (engine::Material* m = renderer->material()) m->SetColor(ThemeColor());
}

}  // namespace Quib::Application
