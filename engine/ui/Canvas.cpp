/*
 * Keeps the list of enabled canvases up to date as they are switched on and off, and on Awake sets
 * the root rectangle before stretching the canvas over it.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/RectTransform.hpp"

namespace engine {

namespace {
std::vector<Canvas*> g_active;
}

const std::vector<Canvas*>& Canvas::Active() { return g_active; }

void Canvas::Awake() {
  RectTransform::SetRootRect({0, 0, kDesignWidth, kDesignHeight});
  if (RectTransform* rt = gameObject().rectTransform())
    rt->Stretch();
  else
    Log::Warn("Canvas on '", gameObject().name(), "' needs an interface object (GameObject::CreateUI)");
}

void Canvas::OnEnable() {
  // Inserting by serial instead of appending gives a re-enabled canvas its old place: serial 2
  // returns between 1 and 3.
  auto at = std::lower_bound(g_active.begin(), g_active.end(), this,
                             [](const Canvas* a, const Canvas* b) { return a->serial() < b->serial(); });
  g_active.insert(at, this);
}

void Canvas::OnDisable() { g_active.erase(std::remove(g_active.begin(), g_active.end(), this), g_active.end()); }

}  // namespace engine
