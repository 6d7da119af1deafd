#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.hpp"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Input;

/// A rectangle in pixels; for viewport() x and y count from the bottom left, as glViewport wants.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

/// The largest rectangle of the virtual screen's aspect centred in a surface of this size
/// (bars left and right or above and below).
PixelRect LetterBox(int surfaceWidth, int surfaceHeight);
/// Window point (window coordinates, origin top left) to virtual-screen pixels (origin bottom
/// left) for a window of this size. Points in the bars map outside 0..1080 x 0..1920.
Vec2 WindowToVirtual(Vec2 windowPoint, int windowWidth, int windowHeight);

/// The game's SDL2 window with an OpenGL 3.3 core context (double buffered, vsync on),
/// current on the calling thread. Never create one in headless mode. One at a time.
class Window {
 public:
  /// Opens the window; throws std::runtime_error when SDL video or the GL context fails.
  explicit Window(int width = 540, int height = 960, const std::string& title = "Ball Race");
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// The open window, or null (headless).
  static Window* TryGet();

  /// Handles pending SDL events: pointer events go to `input` (when not null) in virtual
  /// pixels, a close request sets quitRequested(), size changes update the viewport.
  void PollEvents(Input* input);
  /// The same into the current Input (if any).
  void PollEvents();
  bool quitRequested() const { return quit_; }
  /// Presents the back buffer.
  void Swap();

  /// Window size in window coordinates (what mouse positions use).
  int width() const { return width_; }
  int height() const { return height_; }
  /// Size of the GL drawable in pixels (larger than width() x height() on high-density screens).
  int drawableWidth() const { return drawableWidth_; }
  int drawableHeight() const { return drawableHeight_; }
  /// Where the virtual screen lies in the drawable, in drawable pixels (bottom-left origin).
  PixelRect viewport() const { return LetterBox(drawableWidth_, drawableHeight_); }
  /// Maps a point in window coordinates to virtual-screen pixels.
  Vec2 ToVirtual(Vec2 windowPoint) const { return WindowToVirtual(windowPoint, width_, height_); }

  SDL_Window* sdlWindow() const { return window_; }
  /// The SDL_GLContext.
  void* glContext() const { return context_; }

 private:
  void RefreshSize();
  void Handle(const SDL_Event& e, Input* input);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  int width_ = 0, height_ = 0;
  int drawableWidth_ = 0, drawableHeight_ = 0;
  bool quit_ = false;
  bool mouseDown_ = false;
  bool fingerDown_ = false;
  Vec2 lastPointer_{0, 0};
  int64_t finger_ = 0;
};

}  // namespace engine
