#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Clamp, Repeat };

/// An RGBA8 image made in code (skins, icons, glyph atlas). The pixels live on the CPU, so a
/// texture exists and can be read and written headless; the GL copy is made on first use while a
/// context is current and refreshed after changes. Row 0 is the bottom row (v = 0), as GL reads it.
class Texture {
 public:
  Texture(int width, int height, Color fill = Color(0, 0, 0, 0));
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  static std::shared_ptr<Texture> Create(int width, int height, Color fill = Color(0, 0, 0, 0));
  /// One shared opaque white pixel: what "no texture" samples as.
  static const std::shared_ptr<Texture>& White();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int width() const { return width_; }
  int height() const { return height_; }

  TextureFilter filter = TextureFilter::Linear;
  TextureWrap wrap = TextureWrap::Clamp;

  Color GetPixel(int x, int y) const;
  /// Out-of-range coordinates are ignored.
  void SetPixel(int x, int y, const Color& c);
  void Fill(const Color& c);
  /// Raw RGBA8 bytes, width * height * 4, bottom row first.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  /// Writable bytes; the GL copy is refreshed at the next use.
  std::vector<uint8_t>& mutablePixels() {
    dirty_ = true;
    return pixels_;
  }
  /// New size; keeps the old pixels at the bottom-left, fills the rest transparent.
  void Resize(int width, int height);
  /// Marks the CPU pixels as changed (after writing through mutablePixels elsewhere).
  void Apply() { dirty_ = true; }
  /// Bumped by every change of size or pixels.
  uint64_t version() const { return version_; }

  /// GL texture name, uploading first when needed; 0 without a context.
  virtual unsigned glHandle();
  /// True when v = 0 is the top of the image (never for ours; render targets are bottom-up too).
  virtual bool isRenderTarget() const { return false; }

 protected:
  Texture() = default;
  void ReleaseGl();
  void ApplySampling();

  std::string name_;
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
  bool dirty_ = true;
  uint64_t version_ = 1;
  unsigned gl_ = 0;
  void* glOwner_ = nullptr;
  int glWidth_ = 0, glHeight_ = 0;
  TextureFilter glFilter_ = TextureFilter::Linear;
  TextureWrap glWrap_ = TextureWrap::Clamp;
};

/// A texture a camera or a blit draws into (colour plus optional depth). Its pixels live on the
/// GPU only; headless it is just a size.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height, int depthBits = 24);
  ~RenderTexture() override;
  static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 24);

  int depthBits() const { return depthBits_; }
  /// Changes the size (the GL storage is remade at the next use).
  void SetSize(int width, int height);

  unsigned glHandle() override;
  bool isRenderTarget() const override { return true; }
  /// GL framebuffer name, made on first use; 0 without a context.
  unsigned framebuffer();
  /// Reads the colour back (RGBA8, bottom row first); empty without a context.
  std::vector<uint8_t> ReadPixels();

 private:
  void Ensure();
  int depthBits_;
  unsigned fbo_ = 0;
  unsigned depthRb_ = 0;
};

}  // namespace engine
