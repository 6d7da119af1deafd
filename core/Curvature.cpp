/*
 * Keeps the bend in the node's local position and copies it into the materials. OnMenu picks a
 * bend and shows it at once; OnGame starts a repeating drift whose progress becomes visible only
 * when UpdateGame pushes it.
 */
#include "core/Curvature.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Material.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"
#include "framework/Tweener_Move.hpp"

namespace Quib::Application {

void Curvature::OnMenu() {
  // x before y, as every draw of the bend.
  const float x = Quib::Math::Random(factorMinX, factorMaxX);
  const float y = Quib::Math::Random(factorMinY, factorMaxY);
  Quib::SetPosition(this, x, y, 0);
  ApplyCurvature();
}

void Curvature::OnGame() {
  if (speed <= 0) {
    // A loop of zero length would never give the frame back.
    BendCurve();
    return;
  }
  // The delay equals the duration of the leg BendCurve starts, so a new leg begins about when the
  // last one arrives.
  Sequence({Finish(this, [this] { BendCurve(); }), Delay(this, speed), Loops(this)});
}

void Curvature::BendCurve() {
  const float x = Quib::Math::Random(factorMinX, factorMaxX);
  const float y = Quib::Math::Random(factorMinY, factorMaxY);
  Sequence({Move(this, speed, x, y, 0)});
}

void Curvature::UpdateGame() {
  applyTick += 1;
  if (applyTick > 1) {
    ApplyCurvature();
    applyTick = 0;
  }
}

void Curvature::ApplyCurvature() {
  const engine::Vec3 bend = transform().localPosition();
  // Zeros are written rather than skipping the loop, otherwise the materials would keep their last
  // bend.
  const float x = active ? bend.x : 0.0f;
  const float y = active ? bend.y : 0.0f;
  for (engine::Material* m : engine::Material::All()) {
    m->SetFloat(kPropertyX, x);
    m->SetFloat(kPropertyY, y);
  }
}

}  // namespace Quib::Application
