#include "core/M_AutoHideByCamera.hpp"

#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderable.hpp"

namespace Quib::Application {

namespace {

// Seen by the camera when any corner of the drawn box lies in front of it and inside its picture.
bool Seen(const engine::Camera& camera, const engine::Bounds& box) {
  const engine::Vec3 mn = box.min(), mx = box.max();
  for (int i = 0; i < 8; ++i) {
    const engine::Vec3 corner((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
    const engine::Vec3 v = camera.WorldToViewportPoint(corner);
    if (v.z > 0 && v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1) return true;
  }
  return false;
}

}  // namespace

void M_AutoHideByCamera::Update() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vec3 toCamera = camera->transform().position() - transform().position();
  if (engine::Transform* parent = transform().parent()) {
    if (engine::Transform* box = parent->Find("Box"))
      box->gameObject().SetActive(glm::dot(toCamera, transform().forward()) > 0);
  }
  // Gathered every frame (a drawing may be added later) into a list kept between frames.
  renderers_.clear();
  gameObject().GetComponents(renderers_);
  bool seen = renderers_.empty();
  for (engine::Renderable* r : renderers_)
    if (Seen(*camera, r->worldBounds())) seen = true;
  SetVisible(seen);
}

void M_AutoHideByCamera::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  for (engine::Renderable* r : renderers_) r->SetEnabled(visible);
}

}  // namespace Quib::Application
