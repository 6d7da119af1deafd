#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

/// RGBA8 pixels with the top row first, as image files store them.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  Color At(int x, int y) const;
  /// Writes a PNG (RGB, alpha dropped); false on failure.
  bool WritePng(const std::string& path) const;
  /// Reads a PNG or other stb-readable file; empty image on failure.
  static PixelImage ReadFile(const std::string& path);
  /// From GL's bottom-row-first order.
  static PixelImage FromBottomUp(int width, int height, const std::vector<uint8_t>& rgba);
};

}  // namespace engine
