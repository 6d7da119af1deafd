/*
 * Lays one row of signs per step when the stretch around the cursor is clear, then jumps a full
 * row spacing ahead. A taken stretch only nudges the cursor by 10 and leaves the next try to the
 * following call. Reset picks the game type in which this runs and must come before the first
 * Create.
 */
#include "track/generators/SignGen.hpp"

#include <vector>

#include "core/Controller.hpp"
#include "engine/physics/LayerMask.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Pool.hpp"
#include "framework/Text.hpp"

namespace Quib::Application::Generators {

namespace {

/// Half-extents of the stretch a row needs: the road's width and 20 along it.
const engine::Vec3 kRowClearance{4, 3, 10};
/// The mile text stands this far beyond its row, this high.
constexpr float kTextAhead = 30.0f;
constexpr float kTextHeight = 2.5f;

}  // namespace

void SignGen::Reset() {
  active = controller && controller->gameType == GameType::ENDLESS;
  position = {0, 0, 0};
}

bool SignGen::Free() const {
  engine::PhysicsWorld* world = engine::PhysicsWorld::Current();
  // With no physics world there is nothing to collide with, so the row may be laid.
  if (!world) return true;
  // Kept between calls to reuse its storage, one list per thread; only the returned count matters
  // here.
  static thread_local std::vector<engine::Collider*> hits;
  const int layer = engine::LayerMask::NameToLayer("SHAPE");
  // The box is centred on the cursor: at z 2000 it covers 1990 to 2010 along the road and -4 to 4
  // across it.
  return world->OverlapBox({0, 0, position.z}, kRowClearance, engine::Quat(1, 0, 0, 0), engine::LayerMask::Of(layer),
                           hits, true) == 0;
}

void SignGen::Create() {
  if (!State()) return;
  if (!Free()) {
    position.z += kRetryStep;
    return;
  }
  if (Quib::Pool* signs = controller ? controller->elements.mileSign : nullptr) {
    for (float x : kSignX)
      if (Quib::Node* sign = signs->Create()) Quib::SetPosition(sign, x, kSignHeight, position.z);
  }
  // One text is moved from row to row instead of being created, so it stands beyond the latest row
  // only.
  if (Quib::Entities::Text* text = controller ? controller->elements.mileText : nullptr)
    Quib::SetPosition(text, 0, kTextHeight, position.z + kTextAhead);
  position.z += kRowSpacing;
}

}  // namespace Quib::Application::Generators
