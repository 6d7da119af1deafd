#pragma once
#include <string>
#include <vector>

#include "engine/render/TextAnchor.hpp"
#include "engine/render/Font.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RichText.hpp"

namespace engine {

/// A text in DejaVu Sans laid out in the rectangle: size in canvas pixels, 9-way alignment,
/// wrapping at the rectangle's width, optional best fit, and `<color=#RRGGBB>` runs
/// (see ParseRichText). Layout works headless; it is redone only when something it uses changed.
class Text : public Graphic {
 public:
  std::string text;
  /// Canvas pixels.
  int fontSize = 40;
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  /// Reads colour tags; off shows them as written.
  bool richText = true;
  /// Breaks lines to the rectangle's width; off lets them run past it.
  bool wrap = true;
  /// Multiplies the font's line height.
  float lineSpacing = 1.0f;
  /// Uses the largest size from bestFitMinSize to bestFitMaxSize at which the text fits the
  /// rectangle (bestFitMinSize when none does), instead of fontSize.
  bool bestFit = false;
  int bestFitMinSize = 10;
  int bestFitMaxSize = 40;

  Font& font() const;
  /// The size the text is drawn at (fontSize, or the best-fit choice).
  int resolvedFontSize() const;
  /// Glyph boxes relative to the rectangle's bottom-left corner.
  const TextLayout& layout() const;
  /// The text without its colour tags (what is shown).
  const std::string& shownText() const;

  void BuildMesh(std::vector<UiVertex>& out) const override;
  Texture* mainTexture() const override;

 private:
  struct LayoutKey {
    std::string text;
    int size = 0, minSize = 0, maxSize = 0;
    bool bold = false, wrap = false, bestFit = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 0;
    Vec2 box{0, 0};
    uint64_t atlasVersion = 0;
    bool operator==(const LayoutKey&) const = default;
  };
  void Refresh() const;

  // Caches: the parsed runs for (text, colour, richText), the layout for LayoutKey.
  mutable std::string parsedText_;
  mutable Color parsedColor_{-1, -1, -1, -1};
  mutable bool parsedRich_ = false;
  mutable std::string shown_;
  mutable std::vector<size_t> runStarts_;
  mutable std::vector<Color> runColors_;
  mutable LayoutKey key_;
  mutable bool laidOut_ = false;
  mutable TextLayout layout_;
  mutable int resolvedSize_ = 0;
};

}  // namespace engine
