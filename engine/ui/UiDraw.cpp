// The GL side of the interface: the draw list handed to Batch2D in the renderer's overlay pass.
#include "engine/render/Batch2D.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

void UiSystem::Draw() {
  BuildDrawList(drawList_);
  if (drawList_.batches.empty()) return;
  if (!batch_) batch_ = std::make_unique<Batch2D>();
  Batch2D& b = *batch_;
  b.Begin();
  for (const UiDrawBatch& batch : drawList_.batches) {
    if (batch.clipped) b.PushClip(batch.clip);
    for (size_t i = batch.first; i + 3 < batch.first + batch.count; i += 4) {
      Vertex2D quad[4];
      for (int k = 0; k < 4; ++k) {
        const UiVertex& v = drawList_.vertices[i + static_cast<size_t>(k)];
        quad[k] = {v.position, v.uv, v.color.vec()};
      }
      b.DrawQuad(quad, batch.texture);
    }
    if (batch.clipped) b.PopClip();
  }
  b.End();
}

void UiSystem::OnRender() {
  // The renderer may be installed after us, or replaced: join whichever one runs now.
  Renderer* r = Renderer::TryGet();
  if (r == overlayOwner_) return;
  overlayOwner_ = r;
  if (r) overlayId_ = r->AddOverlay([this] { Draw(); }, 0);
}

void UiSystem::LeaveRenderer() {
  if (overlayOwner_ && Renderer::TryGet() == overlayOwner_) overlayOwner_->RemoveOverlay(overlayId_);
  overlayOwner_ = nullptr;
}

}  // namespace engine
