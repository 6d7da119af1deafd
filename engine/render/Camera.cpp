/*
 * Keeps the list of enabled cameras and turns a camera's placement and lens settings into view and
 * projection matrices. Enabling adds a camera to the shared list; disabling, destroying or
 * deleting it takes it off, so the list holds no dead pointers. World points pass through the view
 * matrix, the projection and the divide by w to reach viewport and then screen coordinates.
 */
#include "engine/render/Camera.hpp"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.hpp"
#include "engine/platform/Input.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"

namespace engine {
namespace {

// Never destroyed, so cameras outliving it at exit can still unlist themselves.
std::vector<Camera*>& List() {
  static auto* list = new std::vector<Camera*>();
  return *list;
}

}  // namespace

Camera::Camera() = default;
Camera::~Camera() { Unlist(); }

void Camera::OnEnable() {
  // The search keeps a camera from being listed twice if it is enabled again.
  if (std::find(List().begin(), List().end(), this) == List().end()) List().push_back(this);
}
void Camera::OnDisable() { Unlist(); }
void Camera::OnDestroy() { Unlist(); }
void Camera::Unlist() {
  auto& l = List();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

// This is the live list: enabling or disabling a camera while looping over it invalidates the
// iterators.
const std::vector<Camera*>& Camera::All() { return List(); }

Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c : List())
    if (c->gameObject().CompareTag("MainCamera")) return c;
  // On equal depth the camera listed first wins.
  for (Camera* c : List())
    if (!c->targetTexture && (!best || c->depth < best->depth)) best = c;
  return best;
}

float Camera::aspect() const {
  if (targetTexture) return float(targetTexture->width()) / float(std::max(targetTexture->height(), 1));
  return kVirtualWidth / kVirtualHeight;
}

Mat4 Camera::viewMatrix() const {
  // Our world looks along +z; GL's view space along -z: mirror z after the inverse placement.
  const Transform& t = transform();
  // The object's scale is left out, so scaling it does not distort the picture.
  const Mat4 placement = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * glm::inverse(placement);
}

Mat4 Camera::projectionMatrix(float a) const {
  if (orthographic) {
    const float h = orthographicSize, w = h * a;
    return glm::ortho(-w, w, -h, h, nearClip, farClip);
  }
  return glm::perspective(fieldOfView * kDeg2Rad, a, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  const Vec4 view = viewMatrix() * Vec4(world, 1.0f);
  const Vec4 clip = projectionMatrix() * view;
  // Keeps the divide finite for points level with the camera; for points behind it, check that z
  // is positive.
  const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -view.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  const Vec3 v = WorldToViewportPoint(world);
  const float w = targetTexture ? float(targetTexture->width()) : kVirtualWidth;
  const float h = targetTexture ? float(targetTexture->height()) : kVirtualHeight;
  return {v.x * w, v.y * h, v.z};
}

bool Camera::Render() {
  Renderer* r = Renderer::TryGet();
  return r && r->RenderCamera(*this);
}

}  // namespace engine
