#pragma once
#include <memory>
#include <vector>

#include "engine/render/Sprite.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// Where a fill starts: Horizontal uses Left/Right, Vertical Bottom/Top, Radial360 any of the
/// four edge middles (Bottom, Right, Top, Left).
enum class FillOrigin { Bottom, Right, Top, Left };

/// A sprite (or a plain colour) stretched over the rectangle, tinted by `color`; filled images
/// show only the part given by the fill amount (progress bars, count-down rings).
class Image : public Graphic {
 public:
  /// What is shown; null draws the plain colour.
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  /// Radial fills sweep clockwise (as seen on screen) when true.
  bool fillClockwise = true;
  /// Keeps the sprite's width:height, fitted inside the rectangle at the pivot.
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  /// Clamped to 0..1.
  void SetFillAmount(float amount);
  /// Sizes the rectangle to the sprite's pixel size (canvas units are virtual pixels).
  void SetNativeSize();

  void BuildMesh(std::vector<UiVertex>& out) const override;
  Texture* mainTexture() const override;

 private:
  float fillAmount_ = 1.0f;
};

/// Appends the quads of rectangle `r` (texture coordinates `uv`, u0 v0 u1 v1) filled by
/// `amount` (0..1) with `method` from `origin`. Radial fills fan around the centre; their angle
/// is measured in the rectangle's own proportions, so a quarter always reaches a corner's edge.
void AppendFilled(std::vector<UiVertex>& out, const Rect& r, const Vec4& uv, const Color& c,
                  FillMethod method, FillOrigin origin, bool clockwise, float amount);

}  // namespace engine
