/*
 * Reads and writes colour and alpha on whichever visual components a node has cached. The
 * node-level setters hand every relevant pointer to the per-component overloads, which skip null
 * ones, so one call changes all that are present. The getters instead stop at the first match in a
 * fixed order, so they report one component, not a blend.
 */
#include "framework/Node_Color.hpp"

#include "framework/EngineComponents.hpp"
#include "framework/Node.hpp"

namespace Quib {

namespace {

// Works on its own copy and swaps only the alpha: (1, 0.5, 0, 1) with 0.25 becomes (1, 0.5, 0,
// 0.25).
engine::Color WithAlpha(engine::Color c, double alpha) {
  c.a = float(alpha);
  return c;
}

// Reads never make the object's own material copy; writes do, so they change this object only.
float MaterialAlpha(const engine::MeshRenderer* mesh) {
  // A mesh with no draw material reads as alpha 0.
  const engine::Material* m = mesh->drawMaterial();
  return m ? m->color().a : 0.0f;
}

}  // namespace

void SetColor(Node* node, const engine::Color& color) {
  if (!node) return;
  // The pointers come from the cache, so a component added after it was filled keeps its old
  // colour until InitComponents runs again.
  const Base::Components& c = node->GetComponents();
  SetColor(node, c.spriteRenderer, color);
  SetColor(node, c.imageRenderer, color);
  SetColor(node, c.meshRenderer, color);
  SetColor(node, c.text, color);
  SetColor(node, c.textMesh, color);
}

void SetColor(Node* node, double r, double g, double b, double a) {
  // Channels are narrowed to float without scaling or clamping here.
  SetColor(node, engine::Color(float(r), float(g), float(b), float(a)));
}

void SetColor(Node*, engine::SpriteRenderer* component, const engine::Color& color) {
  if (component) component->color = color;
}

void SetColor(Node*, engine::Image* component, const engine::Color& color) {
  if (component) component->color = color;
}

void SetColor(Node*, engine::MeshRenderer* component, const engine::Color& color) {
  if (!component) return;
  if (engine::Material* m = component->material()) m->SetColor(color);
}

void SetColor(Node*, engine::Text* component, const engine::Color& color) {
  if (component) component->color = color;
}

void SetColor(Node*, engine::TextMesh* component, const engine::Color& color) {
  if (component) component->color = color;
}

engine::Color GetColor(const Node* node) {
  if (node) {
    const Base::Components& c = node->GetComponents();
    if (c.spriteRenderer) return c.spriteRenderer->color;
    if (c.meshRenderer) {
      if (const engine::Material* m = c.meshRenderer->drawMaterial()) return m->color();
    }
  }
  // Reached for a null node, for a node with neither renderer, and for a mesh without a draw
  // material. A node with just an image or text therefore reports black whatever its real colour.
  return engine::Color(0, 0, 0, 1);
}

float GetFade(const Node* node) {
  if (!node) return 0;
  const Base::Components& c = node->GetComponents();
  // Presence decides, not value: with a sprite at 0.3 and a canvas group at 1 the result is 0.3,
  // and a mesh without a material gives 0 without trying the canvas group.
  if (c.spriteRenderer) return GetFade(node, c.spriteRenderer);
  if (c.imageRenderer) return GetFade(node, c.imageRenderer);
  if (c.meshRenderer) return GetFade(node, c.meshRenderer);
  if (c.canvasRenderer) return GetFade(node, c.canvasRenderer);
  if (c.text) return GetFade(node, c.text);
  if (c.textMesh) return GetFade(node, c.textMesh);
  return 0;
}

float GetFade(const Node*, const engine::SpriteRenderer* component) { return component ? component->color.a : 0.0f; }
float GetFade(const Node*, const engine::Image* component) { return component ? component->color.a : 0.0f; }
float GetFade(const Node*, const engine::MeshRenderer* component) { return component ? MaterialAlpha(component) : 0.0f; }
float GetFade(const Node*, const engine::CanvasGroup* component) { return component ? component->alpha : 0.0f; }
float GetFade(const Node*, const engine::Text* component) { return component ? component->color.a : 0.0f; }
float GetFade(const Node*, const engine::TextMesh* component) { return component ? component->color.a : 0.0f; }

void SetFade(Node* node, double fade) {
  if (!node) return;
  const Base::Components& c = node->GetComponents();
  // The value replaces each alpha and does not scale it: a sprite at 0.8 and a text at 0.4, given
  // 0.5, both end at 0.5. Differences between components are lost, so a caller that wants them
  // back must save them first.
  SetFade(node, c.spriteRenderer, fade);
  SetFade(node, c.imageRenderer, fade);
  SetFade(node, c.meshRenderer, fade);
  SetFade(node, c.canvasRenderer, fade);
  SetFade(node, c.text, fade);
  SetFade(node, c.textMesh, fade);
}

void SetFade(Node*, engine::SpriteRenderer* component, double fade) {
  if (component) component->color = WithAlpha(component->color, fade);
}

void SetFade(Node*, engine::Image* component, double fade) {
  if (component) component->color = WithAlpha(component->color, fade);
}

void SetFade(Node*, engine::MeshRenderer* component, double fade) {
  if (!component) return;
  // The colour is read from the same material that is written, so its red, green and blue carry
  // over unchanged.
  if (engine::Material* m = component->material()) m->SetColor(WithAlpha(m->color(), fade));
}

void SetFade(Node*, engine::CanvasGroup* component, double fade) {
  // A canvas group holds a plain alpha, so there are no colour channels to preserve.
  if (component) component->alpha = float(fade);
}

void SetFade(Node*, engine::Text* component, double fade) {
  if (component) component->color = WithAlpha(component->color, fade);
}

void SetFade(Node*, engine::TextMesh* component, double fade) {
  if (component) component->color = WithAlpha(component->color, fade);
}

}  // namespace Quib
