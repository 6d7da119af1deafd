#pragma once
#include "engine/core/Math.hpp"
#include "engine/tween/Tween.hpp"
#include "framework/Easing.hpp"

namespace engine {
class CanvasGroup;
class SpriteRenderer;
class Image;
class Text;
class Renderable;
class MeshRenderer;
}  // namespace engine

namespace Quib {

class Node;

/// Alpha to `fade` on the FIRST present of: canvas group, sprite renderer, image, interface
/// text, any renderer (its material). Null tween, nothing appended, when none is present.
engine::Tween Fade(Node* node, double time, double fade, Easing ease = {});
engine::Tween Fade(Node* node, engine::CanvasGroup* component, double time, double fade, Easing ease = {});
engine::Tween Fade(Node* node, engine::SpriteRenderer* component, double time, double fade, Easing ease = {});
engine::Tween Fade(Node* node, engine::Image* component, double time, double fade, Easing ease = {});
engine::Tween Fade(Node* node, engine::Text* component, double time, double fade, Easing ease = {});
engine::Tween Fade(Node* node, engine::Renderable* component, double time, double fade, Easing ease = {});

/// Colour to the target on the FIRST present of: sprite renderer, mesh renderer (material),
/// image, interface text. Null tween when none is present (the canvas group has no colour).
engine::Tween Color(Node* node, double time, double r, double g, double b, double a, Easing ease = {});
engine::Tween Color(Node* node, double time, const engine::Color& color, Easing ease = {});
engine::Tween Color(Node* node, engine::SpriteRenderer* component, double time, const engine::Color& color,
                    Easing ease = {});
engine::Tween Color(Node* node, engine::MeshRenderer* component, double time, const engine::Color& color,
                    Easing ease = {});
engine::Tween Color(Node* node, engine::Image* component, double time, const engine::Color& color,
                    Easing ease = {});
engine::Tween Color(Node* node, engine::Text* component, double time, const engine::Color& color,
                    Easing ease = {});

}  // namespace Quib
