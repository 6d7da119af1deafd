/*
 * Gives track pieces their shared life cycle: lateral placement rules, template lookup, renewal of
 * child nodes and recycling behind the camera. OnCreate renews the children after the element's
 * own step, and Update releases the piece once the camera has passed it.
 */
#include "track/pieces/Figure.hpp"

#include "engine/core/Transform.hpp"

#include "core/Controller.hpp"
#include "engine/core/GameObject.hpp"
#include "framework/Math.hpp"
#include "framework/Node_Position.hpp"
#include "framework/Pool.hpp"

namespace Quib::Application {

bool Figure::Allows(double x) const {
  if (positions.empty()) return true;
  // Both ends count and one matching range is enough: with ranges 0 to 2 and 6 to 8, x = 2 is
  // allowed and x = 4 is not.
  for (const Position& p : positions)
    if (p.min <= x && x <= p.max) return true;
  return false;
}

Figure* Figure::TemplateOf(Quib::Pool* pool) {
  if (!pool) return nullptr;
  if (pool->elements.empty()) {
    pool->CreateElement();
    if (pool->elements.empty()) return nullptr;
    // An idle clone stays out of the world (and out of overlap tests) until it is handed out.
    pool->elements.back()->gameObject().SetActive(false);
  }
  // The cast gives null when the pool's clones are not figures, so callers have to check the
  // result.
  return dynamic_cast<Figure*>(pool->elements.front());
}

void Figure::OnCreate() {
  Element::OnCreate();
  for (engine::Transform* child : transform().children()) {
    auto* node = child->gameObject().GetComponent<Quib::Node>();
    if (!node) continue;
    if (node->states.create) node->Destroy(false);
    node->Create(true);
  }
}

void Figure::OnRelease() { Element::OnRelease(); }

void Figure::OnActive() { Element::OnActive(); }

void Figure::Update() {
  Element::Update();
  RecycleBehindCamera();
}

void Figure::RecycleBehindCamera() {
  if (!controller || !controller->cameras.main) return;
  const float cameraZ = controller->cameras.main->transform().position().z;
  // With the camera at z 100 and a length of 5, a figure at 94.9 is released and one at 95 stays.
  if (transform().position().z < cameraZ - length) Destroy(true);
}

void FigureFly::OnCreate() {
  Figure::OnCreate();
  // Gives x from 1 to 7, centred on 4.
  Quib::SetPosition(this, 4 + Math::Random(-3, 3), 1, 0);
}

}  // namespace Quib::Application
