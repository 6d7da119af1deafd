#include "track/pieces/Chi.hpp"

#include "core/Controller.hpp"
#include "core/Environment.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/Renderable.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Move.hpp"
#include "track/pieces/Shape.hpp"

namespace Quib::Application {

namespace {

engine::Color SceneryColor(const Controller* hub) {
  if (hub && hub->environment) return hub->environment->GetColor(0);
  return {1, 1, 1, 1};
}

engine::Mesh* MeshOf(const Quib::Node* part) {
  if (!part) return nullptr;
  auto* filter = part->gameObject().GetComponent<engine::MeshFilter>();
  return filter ? filter->mesh() : nullptr;
}

/// Paints the vertices the authored colours allow (all of them for a model without colours).
void Paint(engine::Mesh* mesh, std::vector<engine::Color>& colors, const std::vector<engine::Color>& authored,
           const engine::Color& color) {
  if (!mesh) return;
  const bool paintAll = authored.size() != colors.size();
  for (size_t i = 0; i < colors.size(); ++i)
    if (paintAll || authored[i].r > 0) colors[i] = color;
  mesh->SetColors(colors);
}

}  // namespace

void Chi::OnStart() {
  Element::OnStart();
  if (engine::Mesh* m = MeshOf(main)) {
    mesh = m;
    vertices = m->vertices();
    vertexColors.assign(vertices.size(), engine::Color(0, 0, 0, 0));
    authoredColors = m->colors();
  }
  if (engine::Mesh* m = MeshOf(buttom)) {
    buttomMesh = m;
    buttomVertices = m->vertices();
    buttomColors.assign(buttomVertices.size(), engine::Color(0, 0, 0, 0));
    buttomAuthored = m->colors();
  }
}

void Chi::SetVertexColor(const engine::Color& color) {
  // The mask is the authored colours, not the last paint: a tint with a red of 0 must not lock
  // the vertices out of every later tint.
  Paint(mesh, vertexColors, authoredColors, color);
  Paint(buttomMesh, buttomColors, buttomAuthored, color);
}

void Chi::OnActivated() {
  Element::OnActivated();
  SetVertexColor(SceneryColor(controller));
  if (!main) return;
  isUp = Math::Probably(50);
  SetPositionY(main, isUp ? kRaisedY : kSunkY);
  const engine::Vec3 p = GetPosition(main);
  const float target = isUp ? kSunkY : kRaisedY;
  main->Sequence({Quib::Finish(main, [this] { TogglePhase(); }),
                  Move(main, 0.2, p.x, target, p.z, engine::Ease::InOutSine), Delay(main, 0.2),
                  Name(main, "chiMoveUpAndDown"), Loops(main, engine::LoopType::Yoyo)});
}

void LuPai::OnActivated() {
  Element::OnActivated();
  // A sign without a renderer has nothing to tint.
  if (renderer)
    if (engine::Material* m = renderer->material()) m->SetColor(SceneryColor(controller));
}

}  // namespace Quib::Application
