/*
 * Opens the SDL window with its GL context and turns SDL events into one stream of pointer actions
 * in virtual-screen pixels. PollEvents drains the queue into Handle, which maps each accepted
 * mouse or touch position through ToVirtual and pushes it to the Input, if there is one. The sizes
 * cached by RefreshSize feed that mapping and the viewport, so they have to follow every size
 * change. The constructor registers the window as the current one, and the destructor clears that
 * again.
 */
#include "engine/platform/Window.hpp"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.hpp"
#include "engine/platform/Input.hpp"

namespace engine {

namespace {

Window* gCurrent = nullptr;

}  // namespace

PixelRect LetterBox(int w, int h) {
  if (w <= 0 || h <= 0) return {};
  // Integer aspect 9:16, so the rectangle is the same on every run and never exceeds the surface.
  if (int64_t(w) * 16 > int64_t(h) * 9) {
    // Adding 8 before dividing by 16 rounds to the nearest pixel: a 1920 x 1080 surface gives
    // (9720 + 8) / 16 = 608, with x = 656. The products are 64-bit so that large sizes can't
    // overflow.
    const int width = static_cast<int>((int64_t(h) * 9 + 8) / 16);
    return {(w - width) / 2, 0, width, h};
  }
  const int height = std::min(h, static_cast<int>((int64_t(w) * 16 + 4) / 9));
  return {0, (h - height) / 2, w, height};
}

Vec2 WindowToVirtual(Vec2 p, int w, int h) {
  if (w <= 0 || h <= 0) return {0, 0};
  // The smaller ratio fits the whole virtual screen, and ox and oy are the bars. In a 540 x 960
  // window the scale is 0.5 with no bars, so point (270, 240) becomes (540, 1440); y is flipped
  // because windows count downwards.
  const float scale = std::min(float(w) / kVirtualWidth, float(h) / kVirtualHeight);
  const float ox = (float(w) - kVirtualWidth * scale) * 0.5f;
  const float oy = (float(h) - kVirtualHeight * scale) * 0.5f;
  return {(p.x - ox) / scale, kVirtualHeight - (p.y - oy) / scale};
}

Window::Window(int width, int height, const std::string& title) {
  if (gCurrent) throw std::logic_error("Window: one window at a time");
  if (width <= 0 || height <= 0) throw std::invalid_argument("Window: size must be positive");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(std::string("SDL video init failed: ") + SDL_GetError());

  // Context attributes count only when set before the window exists.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  if (!window_) {
    // The message is copied before the clean-up, whose SDL calls could replace it. A throwing
    // constructor never runs the destructor, so each failure path undoes the earlier steps itself.
    std::string err = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("SDL window creation failed: " + err);
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    std::string err = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("OpenGL 3.3 core context creation failed: " + err);
  }
  SDL_GL_MakeCurrent(window_, context_);
  // Some virtual displays refuse vsync; the game still runs, only without the frame cap.
  if (SDL_GL_SetSwapInterval(1) != 0) Log::Info("window: vsync not available: ", SDL_GetError());
  RefreshSize();
  // Set last, so a constructor that throws leaves no pointer to a half-built window and another
  // attempt is possible.
  gCurrent = this;
  Log::Debug("window: ", width_, "x", height_, " (drawable ", drawableWidth_, "x", drawableHeight_, ")");
}

Window::~Window() {
  if (gCurrent == this) gCurrent = nullptr;
  // Released in reverse order of creation: the context goes before the window it was made for.
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window* Window::TryGet() { return gCurrent; }

void Window::RefreshSize() {
  SDL_GetWindowSize(window_, &width_, &height_);
  SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
}

void Window::PollEvents(Input* input) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e, input);
}

void Window::PollEvents() { PollEvents(Input::TryGet()); }

void Window::Handle(const SDL_Event& e, Input* input) {
  auto push = [&](PointerAction action, Vec2 windowPoint) {
    // Remembered even without an Input, because a focus loss brings no position and ends the press
    // at this point.
    lastPointer_ = ToVirtual(windowPoint);
    if (input) input->Push(action, lastPointer_);
  };
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = true;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshSize();
      // A press that loses the window would otherwise leave the finger down for good.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && (mouseDown_ || fingerDown_)) {
        // Clearing both flags also makes the late button or finger release fall through its check
        // below, so the press doesn't end twice.
        mouseDown_ = fingerDown_ = false;
        if (input) input->Push(PointerAction::Up, lastPointer_);
      }
      break;
    // Mouse events that SDL makes up from touches are skipped: the finger events carry them.
    case SDL_MOUSEBUTTONDOWN:
      // A Down while the button is already held is dropped, and Move and Up need mouseDown_, so a
      // hover or a release without its press sends nothing.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
      mouseDown_ = true;
      push(PointerAction::Down, {float(e.button.x), float(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
      push(PointerAction::Move, {float(e.motion.x), float(e.motion.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      mouseDown_ = false;
      push(PointerAction::Up, {float(e.button.x), float(e.button.y)});
      break;
    // Touch: the first finger down is the pointer until it lifts; others are ignored.
    case SDL_FINGERDOWN:
      if (fingerDown_) break;
      fingerDown_ = true;
      finger_ = e.tfinger.fingerId;
      // SDL gives finger positions as fractions of the window, 0 to 1, so they are scaled to
      // window coordinates first: 0.5 in a 540 wide window is 270.
      push(PointerAction::Down, {e.tfinger.x * float(width_), e.tfinger.y * float(height_)});
      break;
    case SDL_FINGERMOTION:
      if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
      push(PointerAction::Move, {e.tfinger.x * float(width_), e.tfinger.y * float(height_)});
      break;
    case SDL_FINGERUP:
      if (!fingerDown_ || e.tfinger.fingerId != finger_) break;
      fingerDown_ = false;
      push(PointerAction::Up, {e.tfinger.x * float(width_), e.tfinger.y * float(height_)});
      break;
    default:
      break;
  }
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
