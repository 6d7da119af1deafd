/*
 * Moves scenery up and down between random heights, one fixed step per frame. OnCreate draws the
 * first leg, InitPos puts the body at its start, and Update draws a new leg at each arrival.
 */
#include "track/pieces/Building.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/Renderable.hpp"
#include "framework/Math.hpp"

namespace Quib::Application {

namespace {

float DrawDepth() { return -Math::Random(Building::kMinDepth, Building::kMaxDepth); }

}  // namespace

void Building::OnCreate() {
  Element::OnCreate();
  colorType = Math::Random(0, 3);
  fromY = DrawDepth();
  toY = DrawDepth();
  rising = fromY < toY;
  stepY = (toY - fromY) / kLegFrames;
}

void Building::OnStart() {
  Element::OnStart();
  if (renderer) material = renderer->material();
  body = &transform();
}

void Building::InitPos() {
  if (!body) return;
  engine::Vec3 p = body->position();
  p.y = fromY;
  body->SetPosition(p);
}

void Building::Update() {
  if (!body) return;
  engine::Vec3 p = body->position();
  p.y += stepY;
  body->SetPosition(p);
  const float y = p.y;
  if ((rising && y >= toY) || (!rising && y <= toY)) {
    fromY = y;
    toY = DrawDepth();
    if (rising) {
      // At the top the next target has to lie lower: arriving at -40 and drawing -35 gives -50, so
      // the step becomes -10 / 200 = -0.05.
      if (fromY <= toY) toY = fromY - 10;
      rising = false;
    } else {
      if (fromY >= toY) toY = fromY + 10;
      rising = true;
    }
    stepY = (toY - fromY) / kLegFrames;
  }
}

}  // namespace Quib::Application
