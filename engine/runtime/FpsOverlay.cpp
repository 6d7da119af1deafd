/*
 * Averages frame timings over short periods and shows them as a line of text drawn from a renderer
 * overlay callback. The constructor registers Draw with the captured this pointer, and the
 * destructor unregisters it if a renderer still exists. Draw adds one frame to the sums, refreshes
 * the shown figures when a period ends, and prints the latest ones.
 */
#include "engine/runtime/FpsOverlay.hpp"

#include <cstdio>
#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/render/Batch2D.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/Renderer.hpp"

namespace engine {

namespace {
// Drawn after the interface (order 0) so it stays readable over every screen.
constexpr int kOverlayOrder = 1000;
constexpr double kAveragePeriod = 0.5;
}  // namespace

FpsOverlay::FpsOverlay(Engine& engine) : engine_(engine) {
  if (Renderer* r = Renderer::TryGet()) overlayId_ = r->AddOverlay([this] { Draw(); }, kOverlayOrder);
}

FpsOverlay::~FpsOverlay() {
  if (Renderer* r = Renderer::TryGet(); r && overlayId_) r->RemoveOverlay(overlayId_);
}

void FpsOverlay::Draw() {
  // The timings are of the frame before this one: this frame's drawing is still running.
  const auto& t = engine_.lastFrameTimings();
  sumSim_ += t.simulate;
  sumRender_ += t.render;
  sumWall_ += engine_.time().unscaledDeltaTime;
  ++frames_;
  // The first figures appear after ten frames if half a second has not passed by then; later ones
  // wait for the full period. 30 frames over 0.5 s show as 60 fps.
  if (sumWall_ >= kAveragePeriod || (shownFps_ == 0 && frames_ >= 10)) {
    shownSim_ = 1000.0 * sumSim_ / frames_;
    shownRender_ = 1000.0 * sumRender_ / frames_;
    shownFps_ = frames_ / sumWall_;
    sumSim_ = sumRender_ = sumWall_ = 0;
    frames_ = 0;
  }
  char line[96];
  std::snprintf(line, sizeof line, "%.0f fps  sim %.2f ms  render %.2f ms", shownFps_, shownSim_, shownRender_);
  // Created on the first draw, so an overlay that was never registered makes no batch.
  if (!batch_) batch_ = std::make_unique<Batch2D>();
  Font& font = Font::Get();
  TextLayoutOptions opts;
  opts.size = 36;
  opts.richText = false;
  TextLayout layout = font.Layout(line, opts);
  batch_->Begin();
  batch_->DrawRect({10, 1920 - 70, 760, 60}, Color(0, 0, 0, 0.55f));
  batch_->DrawText(layout, font, Color(1, 1, 0.4f, 1), {24, 1920 - 64});
  batch_->End();
}

}  // namespace engine
