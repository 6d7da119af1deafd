#pragma once
// Reads back the finished frame from inside the renderer's overlay pass. Kept apart from the
// interface headers: the renderer's header brings its own pixel type named Image.
#include <cstdint>
#include <vector>

#include "engine/platform/Window.hpp"

namespace engine {

class Engine;

struct FrameCapture {
  PixelRect viewport;          ///< the letter-boxed virtual screen, drawable pixels
  std::vector<uint8_t> rgba;   ///< bottom row first
};

/// Installs the renderer and an overlay after the interface's that fills `out` each frame.
void InstallRendererWithCapture(Engine& engine, FrameCapture& out);

}  // namespace engine
