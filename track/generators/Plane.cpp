/*
 * Each step lays one slab, or the finish piece once, at the cursor and moves on by one slab
 * length. The finish flag, not the piece, decides that the finish is done.
 */
#include "track/generators/Plane.hpp"

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Rotation.hpp"
#include "framework/Pool.hpp"
#include "racers/FinishLine.hpp"
#include "track/pieces/Plane.hpp"

namespace Quib::Application::Generators {

void Plane::Reset() {
  position = {0, 0, 0};
  finish = false;
  if (Quib::Node* old = finishPlane) {
    // Forgotten before it is destroyed, so the member never points to a returned piece.
    finishPlane = nullptr;
    old->Destroy(true);
  }
}

void Plane::Create() {
  if (!State()) return;
  Elements& elements = controller->elements;
  const float finishZ = controller->counter ? static_cast<float>(controller->counter->values.finishPlaneDistance) : 0;
  // With finishZ 1000 the cursor at 1000 still gets a slab; the finish piece goes to 1005.
  if (!finish && position.z > finishZ) {
    if (Quib::Node* piece = elements.plane.finish ? elements.plane.finish->Create() : nullptr) {
      Quib::SetRotation(piece, 0, 0, 0);
      Quib::SetPosition(piece, position);
      finishPlane = piece;
    }
    finish = true;
  } else if (auto* piece = elements.plane.current ? elements.plane.current->Create<Entities::Plane>() : nullptr) {
    Quib::SetRotation(piece, 0, 0, 0);
    Quib::SetPosition(piece, position);
    piece->direction = nextDirection;
    const std::shared_ptr<engine::Material>& material = nextDirection ? material1 : material2;
    if (material) piece->SetVertexColor(material);
  }
  // Advances even when no piece came, so the loop goes on.
  position.z += kPieceLength;
  nextDirection = !nextDirection;
}

FinishLine* Plane::GetFinishPlane() const { return dynamic_cast<FinishLine*>(finishPlane); }

}  // namespace Quib::Application::Generators
