#pragma once

namespace engine {

/// Which OpenGL context GL objects belong to. Everything in engine/render keeps its data on the
/// CPU and makes GL objects lazily, on first draw, only while a context is current; an object made
/// in one context is never used or deleted through another (or after the context is gone).
class GlContext {
 public:
  /// An opaque key of the current GL context, never reused within a run (a new window's context
  /// may sit at the address of an old one); null headless or with no context current.
  static void* Current();
  static bool Available() { return Current() != nullptr; }
  /// True when `owner` (the key a GL object was made under) is the current context.
  static bool Owns(void* owner) { return owner != nullptr && owner == Current(); }
};

}  // namespace engine
