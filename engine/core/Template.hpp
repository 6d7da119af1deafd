#pragma once
#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

/// A named builder of one object tree with its components and editor values: what an
/// engine's prefab is. Instantiate builds a fresh tree each time.
struct Template {
  std::string name;
  std::function<GameObject*(Transform* parent)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

/// Builds a fresh tree from the template under `parent`. Lifecycle hooks (Awake, OnEnable)
/// run once the whole tree is built, so editor values set by the builder are in place.
/// Returns null for an empty template.
GameObject* Instantiate(const Template& t, Transform* parent = nullptr);

}  // namespace engine
