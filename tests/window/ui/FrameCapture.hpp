#pragma once
// Reads back the finished frame from inside the renderer's overlay pass. Kept apart from the
// interface headers, so the test needs only the renderer's install and overlay hook.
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
