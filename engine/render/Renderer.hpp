#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Module.hpp"
#include "engine/render/PixelImage.hpp"

namespace engine {

class Camera;
class Engine;
class Material;
class RenderTexture;
class Renderable;
class Window;

/// The render module (order 100). Each frame, when a window with its GL context exists, it draws
/// every camera (targets first, then by depth) with its post effects into the letter-boxed virtual
/// screen, then the overlays (the interface), then presents. Headless it does nothing: all render
/// components keep their data without it.
/// The frame is drawn into an off-screen picture of the window's size first, so the last frame can
/// still be read back (screenshots) after it was presented.
class Renderer : public Module {
 public:
  static constexpr int kOrder = 100;
  Renderer();
  ~Renderer() override;

  /// Adds a renderer to the engine and returns it.
  static Renderer* Install(Engine& engine);
  /// The current renderer; Get() requires one.
  static Renderer& Get();
  static Renderer* TryGet();

  void OnRender() override;

  /// Registers a drawing step run after the 3D scene and its post effects, with the letter-boxed
  /// virtual screen as viewport (Batch2D::Begin() maps 0..1080 x 0..1920 onto it). Lower `order`
  /// runs first; the interface uses 0. Returns an id for RemoveOverlay.
  int AddOverlay(std::function<void()> draw, int order = 0);
  void RemoveOverlay(int id);

  /// Draws one frame without presenting; false without a window and context.
  bool RenderFrame();
  /// Draws one camera now into its target (or the screen picture); false without a context.
  bool RenderCamera(Camera& camera);
  /// Presents after drawing (tests that only read pixels may turn it off).
  bool present = true;

  /// The last drawn frame (window size, top row first); empty before the first frame.
  PixelImage ReadFrame();
  /// Writes the last drawn frame as a PNG; false when there is none or writing failed.
  bool SaveScreenshot(const std::string& path);
  /// Frames drawn so far.
  int64_t framesDrawn() const { return framesDrawn_; }
  /// Draw calls of the last frame's cameras (renderers drawn).
  int drawCalls() const { return drawCalls_; }

 private:
  struct Overlay {
    int id;
    int order;
    std::function<void()> draw;
  };
  struct Target {
    unsigned framebuffer;
    int x, y, width, height;
  };
  // One renderable in a camera's draw order.
  struct DrawItem {
    Renderable* r;
    Material* m;
    float key;
  };
  void DrawScene(Camera& camera, const Target& target);
  RenderTexture& Temporary(size_t index, int width, int height);

  std::vector<Overlay> overlays_;
  int nextOverlay_ = 1;
  std::shared_ptr<RenderTexture> screen_;
  std::vector<std::shared_ptr<RenderTexture>> temporaries_;
  int64_t framesDrawn_ = 0;
  int drawCalls_ = 0;
  // DrawScene's sorted lists, kept for their storage: they are filled for every camera each frame.
  std::vector<DrawItem> opaque_, transparent_;
  bool inFrame_ = false;
};

}  // namespace engine
