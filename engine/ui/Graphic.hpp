#pragma once
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/RectTransform.hpp"

namespace engine {

class Texture;

/// One corner of an interface quad: canvas units (local space while a graphic builds it).
struct UiVertex {
  Vec2 position{0, 0};
  Vec2 uv{0, 0};
  Color color;
};

/// Base of everything the canvas draws (images, texts). A graphic lives on an object made with
/// GameObject::CreateUI; it draws its rectangle's content in hierarchy order (children over
/// parents, later siblings over earlier ones) and, with raycastTarget, catches the finger.
class Graphic : public Behaviour {
 public:
  Color color;
  /// Whether the finger can hit this graphic (hits go to the topmost one).
  bool raycastTarget = true;

  /// The object's RectTransform (interface objects always have one).
  RectTransform& rectTransform() const;

  /// Appends this graphic's quads in its local space, four vertices each, drawn as the triangles
  /// 0-1-2 and 0-2-3 (a triangle repeats its last corner); colours not yet multiplied by groups.
  virtual void BuildMesh(std::vector<UiVertex>& out) const = 0;
  /// Texture the quads sample; null samples white.
  virtual Texture* mainTexture() const { return nullptr; }

  /// Whether a canvas point lies inside this graphic's rectangle (any rotation or scale).
  bool ContainsCanvasPoint(Vec2 point) const;
};

/// Appends the quad `r` (corners bottom-left, top-left, top-right, bottom-right) with texture
/// coordinates `uv` (u0, v0, u1, v1).
void AppendQuad(std::vector<UiVertex>& out, const Rect& r, const Vec4& uv, const Color& c);

}  // namespace engine
