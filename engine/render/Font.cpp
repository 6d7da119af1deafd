/*
 * Rasterises glyphs on demand into a growing atlas texture and lays out UTF-8 text as quads that
 * point into it. Layout parses the text into characters with colours, measures their advances,
 * breaks lines and then places the quads. Each character goes through a glyph cache that renders
 * it on first use, so even measuring can add to the atlas. Growing the atlas moves its version on,
 * and layouts made before that carry outdated uvs. Metrics are kept in pixels at the raster size
 * and scaled to the requested size.
 */
#include "engine/render/Font.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";
// The atlas keeps this width and only its height doubles, from 512 through 1024 and 2048 to 4096.
constexpr int kAtlasStart = 512;
constexpr int kAtlasMax = 4096;

bool InitTtf() {
  // The static runs the initialisation once; a failure is remembered and not tried again.
  static const bool ok = [] {
    if (TTF_Init() != 0) {
      Log::Error("SDL_ttf init failed: ", TTF_GetError());
      return false;
    }
    return true;
  }();
  return ok;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parses "#RRGGBB" or "#RRGGBBAA".
bool ParseHexColor(const std::string& s, Color& out) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
  float ch[4] = {1, 1, 1, 1};
  // Each step reads the two digits after i: for "#FF8000" i is 0, 2 and 4, giving 1, 128 / 255 and
  // 0, and alpha keeps its default of 1.
  for (size_t i = 0; i + 1 < s.size(); i += 2) {
    const int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
    if (hi < 0 || lo < 0) return false;
    ch[i / 2] = float(hi * 16 + lo) / 255.0f;
  }
  out = Color(ch[0], ch[1], ch[2], ch[3]);
  return true;
}

struct Item {
  uint32_t cp;
  int index;
  bool tinted;
  Color color;
};

// The text as characters with their run colours; tags removed when rich text is on.
std::vector<Item> Parse(const std::string& text, bool rich) {
  std::vector<Item> items;
  std::vector<Color> stack;
  size_t i = 0;
  while (i < text.size()) {
    if (rich && text[i] == '<') {
      if (text.compare(i, 7, "<color=") == 0) {
        const size_t close = text.find('>', i);
        Color c;
        // A tag with no closing bracket or a bad colour is not consumed, so it falls through and
        // shows as plain text.
        if (close != std::string::npos && ParseHexColor(text.substr(i + 7, close - i - 7), c)) {
          stack.push_back(c);
          i = close + 1;
          continue;
        }
      } else if (text.compare(i, 8, "</color>") == 0) {
        // A closing tag without an open one is still removed from the text.
        if (!stack.empty()) stack.pop_back();
        i += 8;
        continue;
      }
    }
    // Taken before decoding, which moves i past the character.
    const int index = static_cast<int>(i);
    const uint32_t cp = DecodeUtf8(text, i);
    items.push_back({cp, index, !stack.empty(), stack.empty() ? Color() : stack.back()});
  }
  return items;
}

}  // namespace

// Needs i < s.size(). The lead byte gives the number of continuation bytes, and each of those adds
// six bits: E2 82 AC starts with 2, becomes 0x82 and then 0x20AC, and i moves on by 3.
uint32_t DecodeUtf8(const std::string& s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  auto cont = [&](size_t k) -> int {
    if (i + k >= s.size()) return -1;
    const auto b = static_cast<unsigned char>(s[i + k]);
    return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
  };
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int n = 0;
  uint32_t cp = 0;
  if ((b0 & 0xE0) == 0xC0) n = 1, cp = b0 & 0x1F;
  else if ((b0 & 0xF0) == 0xE0) n = 2, cp = b0 & 0x0F;
  else if ((b0 & 0xF8) == 0xF0) n = 3, cp = b0 & 0x07;
  else {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= n; ++k) {
    const int c = cont(static_cast<size_t>(k));
    if (c < 0) {
      // Skipping only the lead byte lets the next call start on the byte that broke the sequence,
      // which may begin a valid character.
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | static_cast<uint32_t>(c);
  }
  i += static_cast<size_t>(n) + 1;
  return cp;
}

Font& Font::Get(FontStyle style) {
  static std::unique_ptr<Font> fonts[2];
  auto& f = fonts[style == FontStyle::Bold ? 1 : 0];
  if (!f)
    f = std::make_unique<Font>(std::string(kFontDir) + (style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf"));
  return *f;
}

// The floor of 4 keeps the later divisions by the raster size away from zero. The atlas is made
// before the font is opened, so an invalid font has one too.
Font::Font(const std::string& path, int rasterSize) : path_(path), rasterSize_(std::max(rasterSize, 4)) {
  atlas_ = Texture::Create(kAtlasStart, kAtlasStart, Color(1, 1, 1, 0));
  atlas_->SetName("glyphs " + path);
  if (!InitTtf()) return;
  font_ = TTF_OpenFont(path.c_str(), rasterSize_);
  if (!font_) Log::Error("font ", path, " could not be opened: ", TTF_GetError());
}

Font::~Font() {
  // The shared fonts are statics destroyed at exit, possibly after SDL_ttf has shut down, when
  // closing a font is no longer allowed.
  if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

// Without a font the line height falls back to the size itself. With one, a line skip of 75 at
// raster size 64 gives 37.5 at size 32.
float Font::LineHeight(float size) const {
  return font_ ? float(TTF_FontLineSkip(font_)) * size / float(rasterSize_) : size;
}
float Font::Ascent(float size) const {
  return font_ ? float(TTF_FontAscent(font_)) * size / float(rasterSize_) : size;
}
float Font::Descent(float size) const {
  // SDL_ttf reports the descent as a negative number; the sign is flipped to make it a distance.
  return font_ ? float(-TTF_FontDescent(font_)) * size / float(rasterSize_) : 0.0f;
}

// Characters the font lacks are cached as well, with provided false, so the font is asked once per
// character. The returned reference stays valid when later glyphs are added, as unordered_map does
// not move its elements.
const Font::Glyph& Font::GetGlyph(uint32_t cp) {
  auto it = glyphs_.find(cp);
  if (it != glyphs_.end()) return it->second;
  Glyph g;
  if (font_ && TTF_GlyphIsProvided32(font_, cp)) {
    g.provided = true;
    TTF_GlyphMetrics32(font_, cp, &g.minx, &g.maxx, &g.miny, &g.maxy, &g.advance);
    // Blanks keep their advance but take no atlas space.
    if (cp != ' ' && cp != '\t') {
      SDL_Surface* s = TTF_RenderGlyph32_Blended(font_, cp, SDL_Color{255, 255, 255, 255});
      if (s) {
        Place(g, s);
        SDL_FreeSurface(s);
      }
    }
  }
  return glyphs_.emplace(cp, g).first->second;
}

// Crops the rendered glyph to its inked pixels and copies it into the atlas, flipped so that row 0
// is the bottom. The glyph box is kept relative to the pen and baseline in g.minx / g.maxy.
void Font::Place(Glyph& g, const void* surfacePtr) {
  auto* src = static_cast<const SDL_Surface*>(surfacePtr);
  SDL_Surface* s = SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(src), SDL_PIXELFORMAT_RGBA32, 0);
  if (!s) return;
  SDL_LockSurface(s);
  auto alpha = [&](int x, int y) {
    return static_cast<const uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3];
  };
  // The bounds start inside out, so x1 is still -1 if no pixel has any alpha.
  int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x)
      if (alpha(x, y)) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) {  // nothing inked
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return;
  }
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  // Shelf packing with one pixel of air around each glyph.
  if (shelfX_ + w + 1 > atlas_->width()) {
    shelfY_ += shelfHeight_ + 1;
    shelfX_ = 1;
    shelfHeight_ = 0;
  }
  // Once the height limit is reached the glyph keeps aw at 0, so it still advances the pen but
  // draws nothing.
  while (shelfY_ + h + 1 > atlas_->height() || w + 2 > atlas_->width()) {
    if (atlas_->height() >= kAtlasMax) {
      Log::Error("glyph atlas of ", path_, " is full");
      SDL_UnlockSurface(s);
      SDL_FreeSurface(s);
      return;
    }
    // Cached glyphs keep their pixel rectangles, which relies on Resize leaving the old pixels at
    // the same place from the bottom left. Their normalised uvs do change, hence the new version.
    atlas_->Resize(atlas_->width(), atlas_->height() * 2);
    ++atlasVersion_;
  }
  auto& px = atlas_->mutablePixels();
  const int aw = atlas_->width();
  for (int y = 0; y < h; ++y) {
    // The surface's top row goes to the highest atlas row: with h = 10, y = 0 lands at shelfY_ +
    // 9.
    const int row = shelfY_ + (h - 1 - y);
    for (int x = 0; x < w; ++x) {
      uint8_t* d = &px[(static_cast<size_t>(row) * aw + shelfX_ + x) * 4];
      d[0] = d[1] = d[2] = 255;
      d[3] = alpha(x0 + x, y0 + y);
    }
  }
  atlas_->Apply();
  g.ax = shelfX_;
  g.ay = shelfY_;
  g.aw = w;
  g.ah = h;
  // The surface's left edge is the pen (moved left by a negative bearing); its top row is the
  // ascent line.
  const int left = std::min(0, g.minx) + x0;
  // With an ascent of 60 and the first inked row at 15, the top is 45 above the baseline; a glyph
  // 45 high then has miny 0 and stands on it.
  const int top = TTF_FontAscent(font_) - y0;
  g.minx = left;
  g.maxx = left + w;
  g.maxy = top;
  g.miny = top - h;
  shelfX_ += w + 1;
  shelfHeight_ = std::max(shelfHeight_, h);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
}

TextLayout Font::Layout(const std::string& utf8, const TextLayoutOptions& o) {
  TextLayout out;
  const float scale = o.size / float(rasterSize_);
  std::vector<Item> items = Parse(utf8, o.richText);

  struct Line {
    size_t begin, end;  // item range, trailing spaces excluded from the width
    float width;
  };
  std::vector<Line> lines;
  // The advance includes the kerning against the character before it, except after a line break. A
  // missing character takes the width of '?'.
  auto advanceOf = [&](size_t k) -> float {
    uint32_t cp = items[k].cp;
    if (cp == '\t') cp = ' ';
    const Glyph* g = &GetGlyph(cp);
    if (!g->provided) g = &GetGlyph('?');
    float a = float(g->advance);
    if (font_ && k > 0 && items[k - 1].cp != '\n')
      a += float(TTF_GetFontKerningSizeGlyphs32(font_, items[k - 1].cp, cp));
    return a * scale;
  };
  std::vector<float> adv(items.size(), 0.0f);
  for (size_t k = 0; k < items.size(); ++k)
    if (items[k].cp != '\n') adv[k] = advanceOf(k);

  auto widthOf = [&](size_t b, size_t e) {
    while (e > b && (items[e - 1].cp == ' ' || items[e - 1].cp == '\t')) --e;
    float w = 0;
    for (size_t k = b; k < e; ++k) w += adv[k];
    return w;
  };
  const bool wrap = o.wrap && o.box.x > 0;
  size_t start = 0;
  float pen = 0;
  size_t lastSpace = SIZE_MAX;
  for (size_t k = 0; k <= items.size(); ++k) {
    // The loop runs one step past the end to close the last line, so "a" followed by a newline
    // counts as two lines.
    if (k == items.size() || items[k].cp == '\n') {
      lines.push_back({start, k, widthOf(start, k)});
      start = k + 1;
      pen = 0;
      lastSpace = SIZE_MAX;
      continue;
    }
    const bool space = items[k].cp == ' ';
    // Spaces may overhang the box, since they are trimmed from the width. The k > start test puts
    // at least one character on each line, however narrow the box. With a box of 10 and advances
    // of 2, "ab cd ef" breaks at the 'e', and the first line "ab cd" is 10 wide.
    if (wrap && !space && pen + adv[k] > o.box.x && k > start) {
      if (lastSpace != SIZE_MAX) {  // break after the last space
        lines.push_back({start, lastSpace, widthOf(start, lastSpace)});
        start = lastSpace + 1;
      } else {  // one long word: break inside it
        lines.push_back({start, k, widthOf(start, k)});
        start = k;
      }
      pen = 0;
      // The part of the word already passed moves to the new line, so its width is counted again.
      for (size_t j = start; j < k; ++j) pen += adv[j];
      lastSpace = SIZE_MAX;
    }
    if (space) lastSpace = k;
    pen += adv[k];
  }

  const float lineHeight = LineHeight(o.size) * o.lineSpacing;
  float maxWidth = 0;
  for (const Line& l : lines) maxWidth = std::max(maxWidth, l.width);
  out.lineCount = static_cast<int>(lines.size());
  out.size = {maxWidth, utf8.empty() ? 0.0f : lineHeight * float(lines.size())};
  out.box = {o.box.x > 0 ? o.box.x : out.size.x, o.box.y > 0 ? o.box.y : out.size.y};
  if (utf8.empty()) out.lineCount = 0;

  float top = out.box.y;
  // y grows upwards: in a box 100 high, text 40 high starts at 70 when centred and at 40 when
  // aligned to the bottom.
  if (o.valign == TextVAlign::Middle) top = (out.box.y + out.size.y) * 0.5f;
  else if (o.valign == TextVAlign::Bottom) top = out.size.y;

  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    float x = 0;
    if (o.align == TextAlign::Center) x = (out.box.x - l.width) * 0.5f;
    else if (o.align == TextAlign::Right) x = out.box.x - l.width;
    // The first baseline sits one ascent below the top, scaled with the line spacing's extra room.
    const float baseline = top - Ascent(o.size) - lineHeight * float(li) - (lineHeight - LineHeight(o.size)) * 0.5f;
    for (size_t k = l.begin; k < l.end && k < items.size(); ++k) {
      uint32_t cp = items[k].cp;
      const Glyph* g = &GetGlyph(cp == '\t' ? ' ' : cp);
      if (!g->provided) g = &GetGlyph('?');
      if (g->aw > 0) {
        GlyphQuad q;
        q.min = {x + float(g->minx) * scale, baseline + float(g->miny) * scale};
        q.max = {x + float(g->maxx) * scale, baseline + float(g->maxy) * scale};
        q.color = items[k].color;
        q.tinted = items[k].tinted;
        q.index = items[k].index;
        q.line = static_cast<int>(li);
        out.glyphs.push_back(q);
        // Kept in atlas pixels for now; ay = 256 means v = 0.5 at height 512 but 0.25 once the
        // atlas is 1024 high.
        out.glyphs.back().uv = {float(g->ax), float(g->ay), float(g->ax + g->aw), float(g->ay + g->ah)};
      }
      x += adv[k];
    }
  }
  // Uvs last: rasterising new glyphs above may have grown the atlas.
  const float aw = float(atlas_->width()), ah = float(atlas_->height());
  for (GlyphQuad& q : out.glyphs) q.uv = {q.uv.x / aw, q.uv.y / ah, q.uv.z / aw, q.uv.w / ah};
  out.atlasVersion = atlasVersion_;
  return out;
}

// The default options have no box and no wrapping, so only newlines break lines.
Vec2 Font::Measure(const std::string& utf8, float size, bool richText) {
  TextLayoutOptions o;
  o.size = size;
  o.richText = richText;
  return Layout(utf8, o).size;
}

}  // namespace engine
