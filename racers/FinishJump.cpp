#include "racers/FinishJump.hpp"

#include "core/Controller.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/Collider.hpp"
#include "framework/Node_Color.hpp"
#include "racers/FinishLine.hpp"
#include "track/generators/Generator.hpp"
#include "track/generators/Plane.hpp"

namespace Quib::Application {

void FinishJump::OnActivated() {
  Element::OnActivated();
  Quib::SetColor(this, color[0]);
}

void FinishJump::OnTriggerEnterCharacter(engine::Collider& other) {
  FinishLine* finish = nullptr;
  if (controller && controller->generator && controller->generator->raceItems.plane)
    finish = controller->generator->raceItems.plane->GetFinishPlane();
  // Without a finish plane from the generator, the pad reports to the ramp it stands on.
  if (!finish) finish = gameObject().GetComponentInParent<FinishLine>();
  if (finish) finish->SetFinishJumpId(jumpId);
  Quib::SetColor(this, color[1]);
}

}  // namespace Quib::Application
