/*
 * Walks down a Capture's ring from older to newer frames, one per Update.
 */
#include "framework/CapturePreview.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/Image.hpp"
#include "framework/Capture.hpp"

namespace Quib {

void CapturePreview::OnEnable() {
  Reset();
  Apply();
}

void CapturePreview::Update() {
  // With 60 frames held it shows 59 down to 1, then starts over; index 0 is skipped because the
  // capture writes there next.
  if (index < 1) Reset();
  Apply();
}

void CapturePreview::Reset() { index = capture ? capture->GetCount() - 1 : 0; }

void CapturePreview::Apply() {
  if (!capture || capture->GetCount() < 2) return;
  std::shared_ptr<engine::RenderTexture> texture = capture->GetTexture(index);
  if (engine::Image* image = gameObject().GetComponent<engine::Image>()) {
    // A new sprite is made only when the texture differs from the one shown.
    if (texture && (!image->sprite || image->sprite->texture != texture))
      image->sprite = engine::Sprite::Create(texture, "capture");
  }
  index -= 1;
}

}  // namespace Quib
