/*
 * Lays scenery in pairs that share one z, with side distance and height drawn separately for each
 * piece.
 */
#include "track/generators/Decoration.hpp"

#include "core/Controller.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Node_Scale.hpp"
#include "framework/Pool.hpp"

namespace Quib::Application::Generators {

bool Decoration::State() const { return active && position.z - CameraZ() < RaceDistance() + kExtraReach; }

void Decoration::Create() {
  if (!State()) return;
  if (Quib::Pool* pool = controller ? controller->elements.curDecoration : nullptr) {
    for (float side : {1.0f, -1.0f}) {
      Quib::Node* piece = pool->Create();
      // A piece the pool cannot supply leaves its side empty; the other side is still tried.
      if (!piece) continue;
      Quib::SetScale(piece, 1, 1, 1);
      const float x = side * Math::Random(kSideMin, kSideMax);
      const float y = position.y + static_cast<float>(Math::Random(kHeightMin, kHeightMax));
      Quib::SetPosition(piece, x, y, position.z);
    }
  }
  // Outside the pool check, so the cursor advances without a pool too.
  position.z += Math::Random(kStepMin, kStepMax);
}

}  // namespace Quib::Application::Generators
