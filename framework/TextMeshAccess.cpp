/*
 * Finds a 3D text component and reads or writes its colour and string, with the accessors
 * accepting a null pointer so that callers need not test for one.
 */
#include "framework/TextMeshAccess.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/TextMesh.hpp"

namespace Quib::detail {

engine::TextMesh* FindTextMesh(const engine::GameObject& go) { return go.GetComponent<engine::TextMesh>(); }

// Null reads as opaque black, the same result as a text that really is black.
engine::Color GetTextMeshColor(const engine::TextMesh* text) { return text ? text->color : engine::Color(0, 0, 0, 1); }

void SetTextMeshColor(engine::TextMesh* text, const engine::Color& color) {
  if (text) text->color = color;
}

void SetTextMeshText(engine::TextMesh* text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace Quib::detail
