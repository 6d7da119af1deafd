#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontStyle { Regular, Bold };
enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

/// How to lay out a text. Units are the caller's (canvas pixels for the interface, world units for
/// 3D text): `size` is the font size in those units.
struct TextLayoutOptions {
  float size = 32.0f;
  TextAlign align = TextAlign::Left;
  TextVAlign valign = TextVAlign::Top;
  /// Box to align in (origin bottom left); a zero component means "as large as the text".
  Vec2 box{0, 0};
  /// Breaks lines at spaces (or inside a word longer than the box) to fit box.x.
  bool wrap = false;
  /// Multiplies the font's line height.
  float lineSpacing = 1.0f;
  /// Reads <color=#RRGGBB> / <color=#RRGGBBAA> ... </color> as colour runs instead of text.
  bool richText = true;
};

/// One glyph of a laid-out text: a box in layout space and its place in the atlas.
struct GlyphQuad {
  Vec2 min, max;
  /// Atlas coordinates (u0, v0, u1, v1); v grows upwards like the box.
  Vec4 uv;
  /// Colour of its rich-text run; meaningful only when `tinted`.
  Color color;
  bool tinted = false;
  /// Byte offset of the character in the source text, and its line.
  int index = 0;
  int line = 0;
  /// The colour to draw with when the text's own colour is `base`: a run's rgb replaces the
  /// base rgb, alphas multiply.
  Color Final(const Color& base) const {
    return tinted ? Color(color.r, color.g, color.b, color.a * base.a) : base;
  }
};

/// Result of Font::Layout: glyph quads inside the box [0, box.x] x [0, box.y] and the size the
/// text itself takes (widest line x line count * line height).
struct TextLayout {
  std::vector<GlyphQuad> glyphs;
  Vec2 size{0, 0};
  Vec2 box{0, 0};
  int lineCount = 0;
  /// Atlas version the uvs refer to; lay out again when Font::atlasVersion() moved on.
  uint64_t atlasVersion = 0;
};

/// A TrueType font (SDL2_ttf) with a glyph atlas texture, filled on demand. Layout and measuring
/// need no window or GL context. Glyphs are rasterised at `rasterSize` pixels and scaled to the
/// requested size.
class Font {
 public:
  /// DejaVu Sans (regular or bold), shared and made on first use.
  static Font& Get(FontStyle style = FontStyle::Regular);
  /// Loads a font file; a missing file gives an invalid font (logged) that lays out nothing.
  explicit Font(const std::string& path, int rasterSize = 64);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool valid() const { return font_ != nullptr; }
  const std::string& path() const { return path_; }
  int rasterSize() const { return rasterSize_; }

  /// Distance between baselines, ascent above and descent below the baseline, at `size`.
  float LineHeight(float size) const;
  float Ascent(float size) const;
  float Descent(float size) const;

  TextLayout Layout(const std::string& utf8, const TextLayoutOptions& options);
  /// Size of the text without a box (no wrapping).
  Vec2 Measure(const std::string& utf8, float size, bool richText = true);

  /// The atlas: white RGB, coverage in alpha.
  const std::shared_ptr<Texture>& atlas() const { return atlas_; }
  /// Moves on when the atlas was repacked (old uvs are then wrong).
  uint64_t atlasVersion() const { return atlasVersion_; }
  /// Number of glyphs rasterised so far.
  size_t glyphCount() const { return glyphs_.size(); }

 private:
  struct Glyph {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    int ax = 0, ay = 0, aw = 0, ah = 0;  // atlas rectangle (pixels, bottom-left origin)
    bool provided = false;
  };
  const Glyph& GetGlyph(uint32_t codepoint);
  void Place(Glyph& g, const void* surface);

  std::string path_;
  int rasterSize_;
  TTF_Font* font_ = nullptr;
  std::unordered_map<uint32_t, Glyph> glyphs_;
  std::shared_ptr<Texture> atlas_;
  uint64_t atlasVersion_ = 1;
  int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
};

/// Decodes UTF-8; a bad byte reads as U+FFFD and advances one byte.
uint32_t DecodeUtf8(const std::string& s, size_t& i);

}  // namespace engine
