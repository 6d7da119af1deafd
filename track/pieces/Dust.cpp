/*
 * Moves a speck back along its local z by a speed drawn once per hand-out.
 */
#include "track/pieces/Dust.hpp"

#include "engine/core/Transform.hpp"
#include "framework/Math.hpp"

namespace Quib::Application {

void Dust::OnCreate() {
  Element::OnCreate();
  speed = Math::Random(speedMin, speedMax);
}

void Dust::Update() {
  Element::Update();
  // Element::Update may have recycled the speck, which is then left where it is.
  if (!states.create) return;
  engine::Vec3 p = transform().localPosition();
  p.z -= static_cast<float>(speed);
  transform().SetLocalPosition(p);
}

}  // namespace Quib::Application
