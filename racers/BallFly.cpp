/*
 * Passes creation and release straight on to Element, and switches on the transform's direct
 * children when asked.
 */
#include "racers/BallFly.hpp"

#include "engine/core/GameObject.hpp"

namespace Quib::Application {

void BallFly::OnCreate() { Element::OnCreate(); }

void BallFly::OnRelease() { Element::OnRelease(); }

void BallFly::TuijinqiStart() {
  for (engine::Transform* child : transform().children()) child->gameObject().SetActive(true);
}

}  // namespace Quib::Application
