#pragma once
// 3D text is reached through these few functions: engine/render/TextMesh.hpp and
// engine/ui/Text.hpp both declare engine::TextAnchor, so no source may include both.
#include <string>

#include "engine/core/Math.hpp"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

namespace Quib::detail {

engine::TextMesh* FindTextMesh(const engine::GameObject& go);
engine::Color GetTextMeshColor(const engine::TextMesh* text);
void SetTextMeshColor(engine::TextMesh* text, const engine::Color& color);
void SetTextMeshText(engine::TextMesh* text, const std::string& value);

}  // namespace Quib::detail
