#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
class GameObject;
class Image;
class Transform;
struct Sprite;
}  // namespace engine

namespace Quib {
class Node;
namespace Entities {
class Button;
class Text;
}  // namespace Entities
}  // namespace Quib

namespace Quib::Application::Content::ui {

/// The palette of the interface.
namespace palette {
inline const engine::Color kWhite{1, 1, 1, 1};
inline const engine::Color kDim{0.03f, 0.05f, 0.1f, 0.72f};
inline const engine::Color kPanel{0.13f, 0.16f, 0.25f, 0.97f};
inline const engine::Color kPanelLight{0.2f, 0.24f, 0.36f, 1};
inline const engine::Color kGreen{0.22f, 0.8f, 0.42f, 1};
inline const engine::Color kBlue{0.26f, 0.55f, 0.98f, 1};
inline const engine::Color kPurple{0.62f, 0.38f, 0.95f, 1};
inline const engine::Color kGold{1.0f, 0.78f, 0.18f, 1};
inline const engine::Color kOrange{1.0f, 0.55f, 0.2f, 1};
inline const engine::Color kRed{0.95f, 0.3f, 0.35f, 1};
inline const engine::Color kGray{0.45f, 0.48f, 0.56f, 1};
inline const engine::Color kShadow{0, 0, 0, 0.35f};
}  // namespace palette

/// An interface object under `parent`, anchored at `anchor` of the parent (0..1), with its
/// pivot, position from the anchor and size in virtual pixels.
engine::GameObject* Box(engine::Transform* parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 pivot,
                        engine::Vec2 pos, engine::Vec2 size);
/// Centred on the parent's centre.
engine::GameObject* Box(engine::Transform* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size);
/// Stretched over the whole parent.
engine::GameObject* Full(engine::Transform* parent, const std::string& name);

/// A picture (or plain colour when `sprite` is null); it lets the finger through unless `hit`.
engine::Image* Picture(engine::GameObject* go, std::shared_ptr<engine::Sprite> sprite, engine::Color color,
                       bool hit = false);
/// A DejaVu text; never a touch target.
engine::Text* Label(engine::GameObject* go, const std::string& text, int size, engine::Color color,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter, bool bold = true);
/// The localized text of `key`, as the table has it now.
std::string Loc(const std::string& key);

/// A plain node the screens show, hide or move; `shown` is whether it shows by default.
Quib::Node* NodeOn(engine::GameObject* go, bool shown = true);
/// A text node with a "^1"-style template.
Quib::Entities::Text* TextNode(engine::GameObject* go, const std::string& templ, int size, engine::Color color,
                               engine::TextAnchor align = engine::TextAnchor::MiddleCenter, bool bold = true,
                               bool shown = true);
/// A rounded coloured button with a click sound and a press reaction.
Quib::Entities::Button* ButtonOn(engine::GameObject* go, engine::Color color, bool pressScale = true,
                                 bool shown = true);
/// A label localized when the scene starts (key = English text).
void LocalizedLabel(engine::GameObject* go, const std::string& key, int size, engine::Color color, bool bold = true);

}  // namespace Quib::Application::Content::ui
