#pragma once

#include <memory>

namespace engine {

class Batch2D;
class Engine;

/// Draws simulation and render milliseconds (averaged over half a second) in the top-left
/// corner, above the interface. Window mode only; does nothing without a renderer.
class FpsOverlay {
 public:
  explicit FpsOverlay(Engine& engine);
  ~FpsOverlay();
  FpsOverlay(const FpsOverlay&) = delete;
  FpsOverlay& operator=(const FpsOverlay&) = delete;

 private:
  void Draw();
  Engine& engine_;
  int overlayId_ = 0;
  std::unique_ptr<Batch2D> batch_;
  double sumSim_ = 0, sumRender_ = 0, sumWall_ = 0;
  int frames_ = 0;
  double shownSim_ = 0, shownRender_ = 0, shownFps_ = 0;
};

}  // namespace engine
