/*
 * Creates objects through the current scene and ties components to their owner. Changes to the
 * active flag or the component list are made here first, then handed to the scene to refresh.
 */
#include "engine/core/GameObject.hpp"

#include "engine/core/RectTransform.hpp"
#include "engine/core/Scene.hpp"

namespace engine {

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  return Scene::Get().CreateObject(name, parent, false);
}

GameObject* GameObject::CreateUI(const std::string& name, Transform* parent) {
  return Scene::Get().CreateObject(name, parent, true);
}

// The transform goes in directly rather than through Attach, so it is the first component and no
// scene refresh runs for it here.
GameObject::GameObject(Scene& scene, std::string name, bool rect) : scene_(&scene), name_(std::move(name)) {
  std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
  transform_ = t.get();
  t->gameObject_ = this;
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

RectTransform* GameObject::rectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

void GameObject::SetLayer(int layer) {
  // An out-of-range layer is ignored and the old one stays.
  if (layer < 0 || layer > 31) return;
  layer_ = layer;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  scene_->RefreshActivation(*this);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  // Owner and list entry are set before the refresh, so gameObject() works in hooks run from it.
  c->gameObject_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  scene_->RefreshComponent(*raw);
}

}  // namespace engine
