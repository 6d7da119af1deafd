#include "content/SceneBuild.hpp"

#include "core/Element.hpp"
#include "engine/core/GameObject.hpp"
#include "framework/Pool.hpp"

namespace Quib::Application::Content {

Quib::Pool* SceneBuild::MakePool(const std::string& name, engine::Template reference, int prepare) {
  auto* go = engine::GameObject::Create(name);
  auto* pool = go->AddComponent<Quib::Pool>();
  pool->reference = std::move(reference);
  for (int i = 0; i < prepare; ++i) pool->CreateElement();
  return pool;
}

engine::Template SceneBuild::Placeholder(const std::string& name) const {
  // The hub pointer is copied into the closure, so clones made after this build object is gone can
  // still link.
  return {name, [name, hub = hub](engine::Transform* parent) {
            auto* go = engine::GameObject::Create(name, parent);
            go->AddComponent<Element>()->controller = hub;
            return go;
          }};
}

}  // namespace Quib::Application::Content
