/*
 * Builds tweens that fade or recolour a node's visible component. The overloads without a
 * component pick one in a fixed order and call the matching overload, which wraps the component in
 * a getter and a setter for the tween module. Each tween that is built passes through AppendStep,
 * which eases it, links it to the node and appends it to the node's chain. A null node, component
 * or module yields an empty tween and leaves the chain alone.
 */
#include "framework/Tweener_Color.hpp"

#include "framework/EngineComponents.hpp"
#include "framework/TweenStep.hpp"

namespace Quib {

namespace {

// A tween of a colour reached through `colorOf`; the alpha-only form keeps the channels.
template <class Get>
engine::Tween ColorStep(Node* node, double time, const engine::Color& target, Easing ease, Get colorOf) {
  // Null for a missing node as well as a missing module, so this one test also covers the node
  // that AppendStep dereferences.
  engine::TweenModule* tweens = detail::Tweens(node);
  if (!tweens) return {};
  // Writes all four channels, so a target with alpha 0 also fades the component out. The lambdas
  // go through a raw component pointer, which must stay valid for as long as the tween calls them.
  engine::Tween t = tweens->To([colorOf] { return *colorOf(); }, [colorOf](const engine::Color& c) { *colorOf() = c; },
                               target, time);
  return detail::AppendStep(node, t, ease);
}

template <class Get, class Set>
engine::Tween AlphaStep(Node* node, double time, double fade, Easing ease, Get get, Set set) {
  engine::TweenModule* tweens = detail::Tweens(node);
  if (!tweens) return {};
  // The cast to float matches the target to the float that the getters return and the setters
  // take.
  engine::Tween t = tweens->To(get, set, float(fade), time);
  return detail::AppendStep(node, t, ease);
}

template <class C>
engine::Tween FadeColorField(Node* node, C* component, double time, double fade, Easing ease) {
  // Tested here because the lambdas below dereference the component without a check.
  if (!component) return {};
  return AlphaStep(
      node, time, fade, ease, [component] { return component->color.a; },
      [component](float a) { component->color.a = a; });
}

// A material gives its colour by color() and takes it by SetColor, so alpha cannot be written
// alone. The setter reads the current colour on each update and replaces only alpha, which keeps
// any change made to red, green or blue while the fade runs.
engine::Tween FadeMaterial(Node* node, engine::Material* m, double time, double fade, Easing ease) {
  if (!m) return {};
  return AlphaStep(
      node, time, fade, ease, [m] { return m->color().a; },
      [m](float a) {
        engine::Color c = m->color();
        c.a = a;
        m->SetColor(c);
      });
}

// Kept apart from ColorStep, which needs a pointer to a colour it can write through, while a
// material is changed by calling SetColor.
engine::Tween ColorMaterial(Node* node, engine::Material* m, double time, const engine::Color& color, Easing ease) {
  engine::TweenModule* tweens = detail::Tweens(node);
  if (!tweens || !m) return {};
  engine::Tween t = tweens->To([m] { return m->color(); }, [m](const engine::Color& c) { m->SetColor(c); }, color, time);
  return detail::AppendStep(node, t, ease);
}

}  // namespace

// The order decides which component fades when a node has several: with both `canvasRenderer` and
// `text` set, only the former is animated. Each call passes a typed pointer, so overload
// resolution selects the component version and this function is not entered again.
engine::Tween Fade(Node* node, double time, double fade, Easing ease) {
  if (!node) return {};
  const Base::Components& c = node->GetComponents();
  if (c.canvasRenderer) return Fade(node, c.canvasRenderer, time, fade, ease);
  if (c.spriteRenderer) return Fade(node, c.spriteRenderer, time, fade, ease);
  if (c.imageRenderer) return Fade(node, c.imageRenderer, time, fade, ease);
  if (c.text) return Fade(node, c.text, time, fade, ease);
  // Comes last, so the material is faded only when none of the four components above is set.
  if (c.renderer) return Fade(node, c.renderer, time, fade, ease);
  return {};
}

// Here alpha is a field of its own, not part of a colour, so FadeColorField does not fit.
engine::Tween Fade(Node* node, engine::CanvasGroup* component, double time, double fade, Easing ease) {
  if (!component) return {};
  return AlphaStep(
      node, time, fade, ease, [component] { return component->alpha; },
      [component](float a) { component->alpha = a; });
}

engine::Tween Fade(Node* node, engine::SpriteRenderer* component, double time, double fade, Easing ease) {
  return FadeColorField(node, component, time, fade, ease);
}

engine::Tween Fade(Node* node, engine::Image* component, double time, double fade, Easing ease) {
  return FadeColorField(node, component, time, fade, ease);
}

engine::Tween Fade(Node* node, engine::Text* component, double time, double fade, Easing ease) {
  return FadeColorField(node, component, time, fade, ease);
}

// The material is fetched once, when the step is built, and the tween stays on that one. A null
// material ends in an empty tween through the check in FadeMaterial.
engine::Tween Fade(Node* node, engine::Renderable* component, double time, double fade, Easing ease) {
  if (!component) return {};
  return FadeMaterial(node, component->material(), time, fade, ease);
}

engine::Tween Color(Node* node, double time, double r, double g, double b, double a, Easing ease) {
  return Color(node, time, engine::Color(float(r), float(g), float(b), float(a)), ease);
}

// The order differs from Fade: a node with both `canvasRenderer` and `imageRenderer` set fades the
// former but colours the latter.
engine::Tween Color(Node* node, double time, const engine::Color& color, Easing ease) {
  if (!node) return {};
  const Base::Components& c = node->GetComponents();
  if (c.spriteRenderer) return Color(node, c.spriteRenderer, time, color, ease);
  if (c.meshRenderer) return Color(node, c.meshRenderer, time, color, ease);
  if (c.imageRenderer) return Color(node, c.imageRenderer, time, color, ease);
  if (c.text) return Color(node, c.text, time, color, ease);
  return {};
}

engine::Tween Color(Node* node, engine::SpriteRenderer* component, double time, const engine::Color& color,
                    Easing ease) {
  if (!component) return {};
  // The lambda returns the address of the component's own colour, so ColorStep reads and writes
  // the live field and not a copy.
  return ColorStep(node, time, color, ease, [component] { return &component->color; });
}

engine::Tween Color(Node* node, engine::MeshRenderer* component, double time, const engine::Color& color,
                    Easing ease) {
  if (!component) return {};
  // A null material is caught in ColorMaterial, so it needs no test here.
  return ColorMaterial(node, component->material(), time, color, ease);
}

engine::Tween Color(Node* node, engine::Image* component, double time, const engine::Color& color, Easing ease) {
  if (!component) return {};
  return ColorStep(node, time, color, ease, [component] { return &component->color; });
}

engine::Tween Color(Node* node, engine::Text* component, double time, const engine::Color& color, Easing ease) {
  if (!component) return {};
  return ColorStep(node, time, color, ease, [component] { return &component->color; });
}

}  // namespace Quib
