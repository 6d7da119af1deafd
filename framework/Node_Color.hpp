#pragma once
#include "engine/core/Math.hpp"

namespace engine {
class SpriteRenderer;
class Image;
class MeshRenderer;
class CanvasGroup;
class Text;
class TextMesh;
}  // namespace engine

namespace Quib {

class Node;

/// Sets the colour on every present one of: sprite renderer, image, mesh renderer material,
/// interface text, 3D text (the canvas group has no colour).
void SetColor(Node* node, const engine::Color& color);
void SetColor(Node* node, double r, double g, double b, double a);
// One component only (null: nothing).
void SetColor(Node* node, engine::SpriteRenderer* component, const engine::Color& color);
void SetColor(Node* node, engine::Image* component, const engine::Color& color);
void SetColor(Node* node, engine::MeshRenderer* component, const engine::Color& color);
void SetColor(Node* node, engine::Text* component, const engine::Color& color);
void SetColor(Node* node, engine::TextMesh* component, const engine::Color& color);

/// The sprite renderer's colour, else the mesh renderer's material colour, else opaque black.
engine::Color GetColor(const Node* node);

/// Alpha of the first present of: sprite renderer, image, mesh renderer material, canvas group,
/// interface text, 3D text; 0 when none is.
float GetFade(const Node* node);
float GetFade(const Node* node, const engine::SpriteRenderer* component);
float GetFade(const Node* node, const engine::Image* component);
float GetFade(const Node* node, const engine::MeshRenderer* component);
float GetFade(const Node* node, const engine::CanvasGroup* component);
float GetFade(const Node* node, const engine::Text* component);
float GetFade(const Node* node, const engine::TextMesh* component);

/// Alpha on every present one of the kinds above; the colour channels stay.
void SetFade(Node* node, double fade);
void SetFade(Node* node, engine::SpriteRenderer* component, double fade);
void SetFade(Node* node, engine::Image* component, double fade);
void SetFade(Node* node, engine::MeshRenderer* component, double fade);
void SetFade(Node* node, engine::CanvasGroup* component, double fade);
void SetFade(Node* node, engine::Text* component, double fade);
void SetFade(Node* node, engine::TextMesh* component, double fade);

}  // namespace Quib
