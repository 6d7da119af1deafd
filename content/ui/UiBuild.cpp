/*
 * Builds interface objects in code: some helpers create a placed object, the others add components
 * to an object that already exists. A caller therefore makes the box first and then hands it on to
 * receive a picture, a text, a node or a button. What a helper adds is usually returned, so the
 * caller can tune it further. Nothing is remembered between calls.
 */
#include "content/ui/UiBuild.hpp"

#include <algorithm>

#include "content/ui/UiArt.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/ui/Image.hpp"
#include "framework/Button.hpp"
#include "framework/Text.hpp"
#include "ui/Localization.hpp"

namespace Quib::Application::Content::ui {

engine::GameObject* Box(engine::Transform* parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 pivot,
                        engine::Vec2 pos, engine::Vec2 size) {
  engine::GameObject* go = engine::GameObject::CreateUI(name, parent);
  // The same anchor is given for both corners, so the box keeps its own size instead of growing
  // with the parent.
  go->rectTransform()->Set(anchor, anchor, pivot, pos, size);
  return go;
}

engine::GameObject* Box(engine::Transform* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size) {
  return Box(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
}

engine::GameObject* Full(engine::Transform* parent, const std::string& name) {
  engine::GameObject* go = engine::GameObject::CreateUI(name, parent);
  go->rectTransform()->Stretch();
  return go;
}

engine::Image* Picture(engine::GameObject* go, std::shared_ptr<engine::Sprite> sprite, engine::Color color, bool hit) {
  auto* img = go->AddComponent<engine::Image>();
  img->sprite = std::move(sprite);
  img->color = color;
  img->raycastTarget = hit;
  return img;
}

engine::Text* Label(engine::GameObject* go, const std::string& text, int size, engine::Color color,
                    engine::TextAnchor align, bool bold) {
  auto* t = go->AddComponent<engine::Text>();
  t->text = text;
  t->fontSize = size;
  t->color = color;
  t->alignment = align;
  t->bold = bold;
  t->raycastTarget = false;
  t->wrap = false;
  // Long translations shrink to fit instead of spilling out of their boxes.
  t->bestFit = true;
  // The asked size is the ceiling and half of it the floor, though not below 12: size 40 may
  // shrink to 20, size 20 only to 12.
  t->bestFitMaxSize = size;
  t->bestFitMinSize = std::max(12, size / 2);
  return t;
}

std::string Loc(const std::string& key) { return Localization::Instance().Get(key); }

Quib::Node* NodeOn(engine::GameObject* go, bool shown) {
  auto* n = go->AddComponent<Quib::Node>();
  n->autocreate = shown;
  return n;
}

Quib::Entities::Text* TextNode(engine::GameObject* go, const std::string& templ, int size, engine::Color color,
                               engine::TextAnchor align, bool bold, bool shown) {
  // The template goes into the label as its first text and into the node as the pattern to fill.
  Label(go, templ, size, color, align, bold);
  auto* t = go->AddComponent<Quib::Entities::Text>();
  t->autocreate = shown;
  t->parameter = templ;
  return t;
}

Quib::Entities::Button* ButtonOn(engine::GameObject* go, engine::Color color, bool pressScale, bool shown) {
  // The size is read once, here, so the object must have it before the call. Corners take 30% of
  // the shorter side: a 300 by 100 box gets a radius of 30.
  const engine::Vec2 size = go->rectTransform()->sizeDelta();
  const int radius = int(std::min(size.x, size.y) * 0.3f);
  Picture(go, UiArt::RoundRect(int(size.x), int(size.y), radius), color, true);
  auto* b = go->AddComponent<Quib::Entities::Button>();
  b->autocreate = shown;
  auto* click = go->AddComponent<engine::AudioSource>(engine::ClipLibrary::Get("click"));
  b->audio.onPointerClick = click;
  if (pressScale) {
    b->scale.onPointerDown = {0.92, 0.06};
    b->scale.onPointerUp = {1.0, 0.1};
  }
  return b;
}

void LocalizedLabel(engine::GameObject* go, const std::string& key, int size, engine::Color color, bool bold) {
  Label(go, Loc(key), size, color, engine::TextAnchor::MiddleCenter, bold);
  // The text is already looked up above; the key stays on the object so it can be localized again.
  go->AddComponent<LocalizationText>()->key = key;
}

}  // namespace Quib::Application::Content::ui
