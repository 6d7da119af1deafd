#pragma once
#include <cstdint>

namespace engine {

/// Which OpenGL context GL objects belong to. Everything in engine/render keeps its data on the
/// CPU and makes GL objects lazily, on first draw, only while a context is current; an object made
/// in one context is never deleted through another (or after the context is gone).
class GlContext {
 public:
  /// The current SDL GL context, or null (headless, or no window yet).
  static void* Current();
  static bool Available() { return Current() != nullptr; }
  /// True when `owner` (the context a GL object was made in) is still the current one.
  static bool Owns(void* owner) { return owner != nullptr && owner == Current(); }
};

}  // namespace engine
