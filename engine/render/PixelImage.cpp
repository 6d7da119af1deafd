/*
 * Turns RGBA8 pixel buffers into PNG files and back, and flips bottom-up rows into top-down ones.
 * Failure shows in the result: false from the writer, an image of zero width from the two
 * factories.
 */
#include "engine/render/PixelImage.hpp"

#include <algorithm>

// The one place the stb implementations are compiled.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

Color PixelImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color(0, 0, 0, 0);
  // A pixel starts at byte (y * width + x) * 4, so in an image 4 wide (1, 2) is byte 36. Only x
  // and y are checked, so pixels must hold width * height * 4 bytes.
  const uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
  return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

bool PixelImage::WritePng(const std::string& path) const {
  if (width <= 0 || height <= 0 || pixels.size() < size_t(width) * size_t(height) * 4) return false;
  std::vector<uint8_t> rgb(size_t(width) * size_t(height) * 3);
  for (size_t i = 0, n = size_t(width) * size_t(height); i < n; ++i)
    for (int c = 0; c < 3; ++c) rgb[i * 3 + size_t(c)] = pixels[i * 4 + size_t(c)];
  return stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3) != 0;
}

PixelImage PixelImage::ReadFile(const std::string& path) {
  PixelImage img;
  int n = 0;
  // The 4 makes stb expand the file to RGBA; n receives the file's own channel count, which is not
  // needed.
  stbi_uc* data = stbi_load(path.c_str(), &img.width, &img.height, &n, 4);
  if (!data) return PixelImage{};
  img.pixels.assign(data, data + size_t(img.width) * size_t(img.height) * 4);
  stbi_image_free(data);
  return img;
}

PixelImage PixelImage::FromBottomUp(int width, int height, const std::vector<uint8_t>& rgba) {
  PixelImage img;
  if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) return img;
  img.width = width;
  img.height = height;
  img.pixels.resize(size_t(width) * size_t(height) * 4);
  const size_t row = size_t(width) * 4;
  // Output row 0 takes the last input row: with height 3 the source rows are 2, 1, 0.
  for (int y = 0; y < height; ++y)
    std::copy_n(&rgba[size_t(height - 1 - y) * row], row, &img.pixels[size_t(y) * row]);
  return img;
}

}  // namespace engine
