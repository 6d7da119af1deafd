/*
 * Counts store openings, remembers through Storage that a review was offered, and copies part of a
 * render target into a shared texture.
 */
#include "services/Media.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/render/Texture.hpp"
#include "framework/Settings.hpp"
#include "framework/Storage.hpp"

namespace Quib::Platform {

std::shared_ptr<engine::Texture> Media::screenshotBuffer;

namespace {
int gStoreOpens = 0;
}

void Media::OpenStore() {
  // Without a Settings instance the id is logged as an empty string.
  const std::string id = Settings::instance ? Settings::instance->GetApplicationID() : std::string();
  const std::string bundle = Settings::GetApplicationBundle();
  ++gStoreOpens;
  engine::Log::Debug("media: no store to open for ", id, " / ", bundle);
}

int Media::storeOpenCount() { return gStoreOpens; }

void Media::OpenReview() {
  if (Storage::GetInt(kReviewKey, 0) == 1) {
    OpenStore();
    return;
  }
  Storage::SetInt(kReviewKey, 1);
  Storage::Save();
}

void Media::MakeScreenshot(engine::RenderTexture* texture, const std::function<void()>& onPrepare,
                           const std::function<void()>& onRender, const std::function<void()>& onFinish,
                           float x, float y) {
  // The callbacks run even when texture is null, and all three must be set: calling an empty
  // std::function throws.
  onPrepare();
  onRender();
  onFinish();
  if (!texture) return;
  const int w = texture->width(), h = texture->height();
  // Created once, at the first target's size; a later, larger target is cut to that size by the
  // loops below.
  if (!screenshotBuffer) screenshotBuffer = engine::Texture::Create(w, h);
  // Without a GL context the target has no pixels to read: the buffer keeps what it had.
  const std::vector<uint8_t> src = texture->ReadPixels();
  if (src.size() != size_t(w) * size_t(h) * 4) return;
  std::vector<uint8_t>& dst = screenshotBuffer->mutablePixels();
  const int bw = screenshotBuffer->width(), bh = screenshotBuffer->height();
  const int x0 = int(x), y0 = int(y);
  // With target and buffer both 100 wide and x = 30, min(70, 100) copies 70 columns; the other 30
  // keep their old pixels.
  for (int row = 0; row < std::min(h - y0, bh); ++row)
    for (int col = 0; col < std::min(w - x0, bw); ++col)
      for (int c = 0; c < 4; ++c)
        dst[(size_t(row) * bw + col) * 4 + c] = src[(size_t(row + y0) * w + col + x0) * 4 + c];
  screenshotBuffer->Apply();
}

}  // namespace Quib::Platform
