#pragma once
#include <memory>
#include <string>

#include "engine/render/Font.hpp"
#include "engine/render/Renderable.hpp"
#include "engine/render/TextAnchor.hpp"

namespace engine {

/// Text in the world: glyph quads in the object's XY plane (readable from a camera looking along
/// +z), alpha-blended, tinted by `color` (rich-text colour runs replace it). The layout is made
/// headless too, so its size can be asked without a window.
class TextMesh : public Renderable {
 public:
  TextMesh() { DefaultTextMaterial(style_); }
  explicit TextMesh(std::string text) : text_(std::move(text)) { DefaultTextMaterial(style_); }

  const std::string& text() const { return text_; }
  void SetText(std::string t);
  FontStyle fontStyle() const { return style_; }
  void SetFontStyle(FontStyle s);
  /// Height of the font in world units.
  float size() const { return size_; }
  void SetSize(float s);
  TextAnchor anchor() const { return anchor_; }
  void SetAnchor(TextAnchor a);
  /// How lines line up with each other.
  TextAlign alignment() const { return alignment_; }
  void SetAlignment(TextAlign a);
  bool richText() const { return richText_; }
  void SetRichText(bool on);
  Color color{1, 1, 1, 1};

  /// The laid-out text (remade when the text, its settings or the atlas changed).
  const TextLayout& layout();
  /// Width and height of the text block in local units.
  Vec2 textSize() { return layout().size; }
  /// Offset that puts the anchor point at the origin.
  Vec2 anchorOffset();

  Bounds worldBounds() const override;
  void Draw(const DrawContext& ctx) override;

  /// Material of 3D text in a style (its main texture is that font's atlas).
  static const std::shared_ptr<Material>& DefaultTextMaterial(FontStyle style);

 protected:
  std::shared_ptr<Material> DefaultMaterial() const override { return DefaultTextMaterial(style_); }

 private:
  std::string text_;
  FontStyle style_ = FontStyle::Bold;
  float size_ = 1.0f;
  TextAnchor anchor_ = TextAnchor::MiddleCenter;
  TextAlign alignment_ = TextAlign::Center;
  bool richText_ = true;
  TextLayout layout_;
  bool dirty_ = true;
  Bounds localBounds_;
  std::shared_ptr<Mesh> mesh_;
  uint64_t meshLayoutStamp_ = 0;
  std::vector<Color> drawColors_;  // the glyphs' colours of the frame being drawn, kept for its storage
  uint64_t layoutStamp_ = 0;
};

}  // namespace engine
