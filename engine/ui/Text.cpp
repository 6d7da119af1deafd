/*
 * Turns a string into coloured glyph quads through two caches, both brought up to date by Refresh.
 * The first holds the shown text with its colour runs, the second the layout made from that text.
 * The layout accessors and BuildMesh call Refresh before reading, so the public fields can be
 * changed freely between calls.
 */
#include "engine/ui/Text.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"

namespace engine {

namespace {

TextAlign HorizontalOf(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter: return TextAlign::Center;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight: return TextAlign::Right;
    default: return TextAlign::Left;
  }
}

TextVAlign VerticalOf(TextAnchor a) {
  switch (a) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight: return TextVAlign::Middle;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight: return TextVAlign::Bottom;
    default: return TextVAlign::Top;
  }
}

}  // namespace

Font& Text::font() const { return Font::Get(bold ? FontStyle::Bold : FontStyle::Regular); }

const std::string& Text::shownText() const {
  Refresh();
  return shown_;
}

int Text::resolvedFontSize() const {
  Refresh();
  return resolvedSize_;
}

const TextLayout& Text::layout() const {
  Refresh();
  return layout_;
}

void Text::Refresh() const {
  // Colour belongs to this check because the runs store it, but not to LayoutKey: a recolour
  // rebuilds the runs and still reuses the layout if the shown text stays the same.
  if (parsedText_ != text || !(parsedColor_ == color) || parsedRich_ != richText) {
    parsedText_ = text;
    parsedColor_ = color;
    parsedRich_ = richText;
    shown_.clear();
    runStarts_.clear();
    runColors_.clear();
    const std::vector<TextRun> runs = richText ? ParseRichText(text, color) : std::vector<TextRun>{{text, color}};
    for (const TextRun& r : runs) {
      runStarts_.push_back(shown_.size());
      runColors_.push_back(r.color);
      shown_ += r.text;
    }
  }

  Font& f = font();
  const Rect r = gameObject().rectTransform() ? gameObject().rectTransform()->rect() : Rect{};
  LayoutKey key{shown_, fontSize, bestFitMinSize, bestFitMaxSize, bold, wrap, bestFit, alignment, lineSpacing,
                {r.width, r.height}, f.atlasVersion()};
  if (laidOut_ && key == key_) return;

  TextLayoutOptions o;
  o.align = HorizontalOf(alignment);
  o.valign = VerticalOf(alignment);
  o.box = {std::max(r.width, 0.0f), std::max(r.height, 0.0f)};
  o.wrap = wrap;
  o.lineSpacing = lineSpacing;
  o.richText = false;  // tags were taken out above, with our own (case-insensitive) rules
  auto layoutAt = [&](int size) {
    o.size = static_cast<float>(size);
    return f.Layout(shown_, o);
  };
  // Allows half a pixel of excess. Width counts only without wrapping.
  auto fits = [&](const TextLayout& l) {
    return l.size.y <= o.box.y + 0.5f && (wrap || l.size.x <= o.box.x + 0.5f);
  };
  int size = fontSize;
  if (bestFit) {
    // Largest fitting size: fitting only gets easier as the size shrinks.
    int lo = std::max(1, std::min(bestFitMinSize, bestFitMaxSize)), hi = std::max(lo, bestFitMaxSize);
    size = lo;
    // Binary search: for 10 to 40 it tries 25, then 33 if that fits or 17 if not. `size` starts at
    // the lower bound, which therefore remains when nothing fits.
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      if (fits(layoutAt(mid))) {
        size = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  // Laid out once more because the last size tried need not be the one chosen; sizes below 1
  // become 1.
  layout_ = layoutAt(std::max(size, 1));
  resolvedSize_ = std::max(size, 1);
  // Laying out may have grown the atlas; key on the version the uvs refer to.
  key.atlasVersion = layout_.atlasVersion;
  key_ = key;
  laidOut_ = true;
}

void Text::BuildMesh(std::vector<UiVertex>& out) const {
  Refresh();
  const Rect r = rectTransform().rect();
  for (const GlyphQuad& g : layout_.glyphs) {
    // Finds the first run starting after the glyph, so the one before it owns the glyph: with
    // starts 0 and 2, index 1 gives run 1 and colour 0. Where an empty run shares a start, the
    // later run wins.
    const size_t run =
        std::upper_bound(runStarts_.begin(), runStarts_.end(), static_cast<size_t>(g.index)) - runStarts_.begin();
    const Color c = run > 0 ? runColors_[run - 1] : color;
    AppendQuad(out, {r.x + g.min.x, r.y + g.min.y, g.max.x - g.min.x, g.max.y - g.min.y}, g.uv, c);
  }
}

// Does not refresh; the draw list asks for it after BuildMesh, whose layout may have grown the
// atlas.
Texture* Text::mainTexture() const { return font().atlas().get(); }

}  // namespace engine
