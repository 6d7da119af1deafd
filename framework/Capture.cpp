/*
 * Keeps a rolling recording of one camera: while state is on, each LateUpdate draws into the front
 * texture and rotates the ring, so higher indexes from 1 upward hold older frames.
 */
#include "framework/Capture.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Texture.hpp"

namespace Quib {

namespace {
// The capture looks narrower than the game camera; the game camera's own view is given back.
constexpr float kCaptureFieldOfView = 45.0f;
constexpr float kGameFieldOfView = 68.0f;
}  // namespace

void Capture::Start() {
  // The defaults give 30 x 2 = 60 textures; a negative product gives an empty ring, which
  // LateUpdate and Swap skip.
  size = std::max(0, frames * time);
  textures.clear();
  textures.reserve(static_cast<size_t>(size));
  for (int i = 0; i < size; ++i) textures.push_back(engine::RenderTexture::Create(width, height, 24));
}

void Capture::LateUpdate() {
  if (!state || textures.empty()) return;
  if (engine::Camera* camera = gameObject().GetComponent<engine::Camera>()) {
    camera->targetTexture = textures.front();
    camera->fieldOfView = kCaptureFieldOfView;
    camera->Render();
    camera->targetTexture = nullptr;
    camera->fieldOfView = kGameFieldOfView;
  }
  Swap();
}

void Capture::Swap() {
  if (textures.empty()) return;
  // Rotating the reversed range by one turns A B C into C A B, so the last texture is the next to
  // be overwritten.
  std::rotate(textures.rbegin(), textures.rbegin() + 1, textures.rend());
  count = std::min(count + 1, size);
}

void Capture::SetState(bool on) {
  state = on;
  if (on)
    OnStart();
  else
    OnFinish();
}

std::shared_ptr<engine::RenderTexture> Capture::GetTexture(int index) const {
  if (index < 0 || index >= static_cast<int>(textures.size())) return nullptr;
  return textures[static_cast<size_t>(index)];
}

}  // namespace Quib
