/*
 * Holds RGBA pictures in memory and mirrors them to GL textures, and gives off-screen targets the
 * same interface. Pixel edits only touch memory, mark the texture dirty and raise version_; the
 * upload happens in glHandle(), when a context is current. GL names are kept with the context that
 * made them, forgotten when another one is current, and deleted only while GlContext still owns
 * that context. RenderTexture has its storage on the GPU instead: Ensure() allocates it and
 * ReadPixels() copies it back.
 */
#include "engine/render/Texture.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/render/GlContext.hpp"

namespace engine {
namespace {

// Rounds to the nearest step after clamping: 0.5 gives 127.5 and so 128, while 1.2 gives 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Texture::Texture(int width, int height, Color fill) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
  Fill(fill);
}

Texture::~Texture() { ReleaseGl(); }

std::shared_ptr<Texture> Texture::Create(int width, int height, Color fill) {
  return std::make_shared<Texture>(width, height, fill);
}

const std::shared_ptr<Texture>& Texture::White() {
  static const std::shared_ptr<Texture> white = [] {
    auto t = std::make_shared<Texture>(1, 1, Color(1, 1, 1, 1));
    t->SetName("white");
    return t;
  }();
  return white;
}

Color Texture::GetPixel(int x, int y) const {
  // Reads outside the picture give transparent black. pixels_ is tested as well because a
  // RenderTexture sets a size without filling it.
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return Color(0, 0, 0, 0);
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return Color(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

void Texture::SetPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || pixels_.empty()) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
  dirty_ = true;
  ++version_;
}

void Texture::Fill(const Color& c) {
  const uint8_t b[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
  for (size_t i = 0; i + 3 < pixels_.size(); i += 4) std::copy(b, b + 4, &pixels_[i]);
  dirty_ = true;
  ++version_;
}

// Keeps the overlap anchored at pixel (0, 0) and leaves new area transparent black. Rows are
// copied singly because the row length changes: 4x4 to 2x8 copies 4 rows of 8 bytes.
void Texture::Resize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  std::vector<uint8_t> next(static_cast<size_t>(width) * height * 4, 0);
  const int cw = std::min(width, width_), ch = std::min(height, height_);
  for (int y = 0; y < ch; ++y)
    std::copy_n(&pixels_[static_cast<size_t>(y) * width_ * 4], cw * 4, &next[static_cast<size_t>(y) * width * 4]);
  pixels_ = std::move(next);
  width_ = width;
  height_ = height;
  dirty_ = true;
  ++version_;
}

void Texture::ReleaseGl() {
  if (gl_ && GlContext::Owns(glOwner_)) glDeleteTextures(1, &gl_);
  gl_ = 0;
  glOwner_ = nullptr;
}

// Works on the texture bound to GL_TEXTURE_2D, so callers bind theirs first. The minifying filter
// has to be set because GL's default expects mipmaps, and none are made here.
void Texture::ApplySampling() {
  const GLint f = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
  const GLint w = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
  glFilter_ = filter;
  glWrap_ = wrap;
}

unsigned Texture::glHandle() {
  void* ctx = GlContext::Current();
  if (!ctx) return 0;
  if (gl_ && glOwner_ != ctx) {  // made in a context that is gone: its name means nothing here
    gl_ = 0;
    dirty_ = true;
  }
  if (!gl_) {
    glGenTextures(1, &gl_);
    glOwner_ = ctx;
    // Zero sizes send the first upload of a non-empty picture through glTexImage2D, which
    // allocates storage; glTexSubImage2D can only overwrite what exists.
    glWidth_ = glHeight_ = 0;
    dirty_ = true;
  }
  if (dirty_ || glFilter_ != filter || glWrap_ != wrap) {
    glBindTexture(GL_TEXTURE_2D, gl_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (dirty_) {
      const void* data = pixels_.empty() ? nullptr : pixels_.data();
      if (glWidth_ == width_ && glHeight_ == height_)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, data);
      else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, data);
      glWidth_ = width_;
      glHeight_ = height_;
      dirty_ = false;
    }
    ApplySampling();
  }
  return gl_;
}

// --- RenderTexture ---

RenderTexture::RenderTexture(int width, int height, int depthBits) : depthBits_(depthBits) {
  // A framebuffer attachment needs a non-zero size, so 1 is the least.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  filter = TextureFilter::Linear;
  wrap = TextureWrap::Clamp;
}

// Frees only what this class adds. glOwner_ stays set because ~Texture runs next and needs it to
// delete the colour texture.
RenderTexture::~RenderTexture() {
  if (GlContext::Owns(glOwner_)) {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (depthRb_) glDeleteRenderbuffers(1, &depthRb_);
  }
  fbo_ = depthRb_ = 0;
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBits) {
  return std::make_shared<RenderTexture>(width, height, depthBits);
}

void RenderTexture::SetSize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // An equal size returns early to keep the picture: after a real change the next Ensure()
  // reallocates and drops the contents.
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  dirty_ = true;
  ++version_;
}

void RenderTexture::Ensure() {
  void* ctx = GlContext::Current();
  if (!ctx) return;
  if (glOwner_ != ctx) {
    // Names from another context are dropped, not deleted, since here they could denote other
    // objects.
    gl_ = fbo_ = depthRb_ = 0;
    dirty_ = true;
  }
  if (!gl_) {
    glGenTextures(1, &gl_);
    glGenFramebuffers(1, &fbo_);
    if (depthBits_ > 0) glGenRenderbuffers(1, &depthRb_);
    glOwner_ = ctx;
    dirty_ = true;
  }
  if (dirty_) {
    // A handle may be asked for while another target is being drawn into, so the binding is put
    // back afterwards.
    GLint prevFbo = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &prevFbo);
    glBindTexture(GL_TEXTURE_2D, gl_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ApplySampling();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gl_, 0);
    if (depthRb_) {
      glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
      // depthBits_ only decides whether there is a depth buffer; any positive value gets this
      // format.
      glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      Log::Error("render texture ", width_, "x", height_, " is incomplete");
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(prevFbo));
    glWidth_ = width_;
    glHeight_ = height_;
    dirty_ = false;
  } else if (glFilter_ != filter || glWrap_ != wrap) {
    glBindTexture(GL_TEXTURE_2D, gl_);
    ApplySampling();
  }
}

unsigned RenderTexture::glHandle() {
  Ensure();
  return GlContext::Owns(glOwner_) ? gl_ : 0;
}

unsigned RenderTexture::framebuffer() {
  Ensure();
  return GlContext::Owns(glOwner_) ? fbo_ : 0;
}

std::vector<uint8_t> RenderTexture::ReadPixels() {
  std::vector<uint8_t> out;
  // Comes before the binding is saved because it may allocate and rebind. It yields 0 without a
  // usable context, and the result is then empty.
  const unsigned fbo = framebuffer();
  if (!fbo) return out;
  out.resize(static_cast<size_t>(width_) * height_ * 4);
  GLint prev = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &prev);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Rows arrive bottom first, as GL counts y upwards.
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(prev));
  return out;
}

}  // namespace engine
