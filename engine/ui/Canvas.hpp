#pragma once
#include <vector>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Math.hpp"

namespace engine {

/// The root of an interface tree, laid over the whole virtual screen at the design resolution.
/// Canvas space is virtual-screen pixels, origin bottom left (the space pointer events use), so
/// a child anchored bottom-left at (0, 0) sits in the screen's bottom-left corner.
/// Put it on a root object made with GameObject::CreateUI; on Awake it sets the RectTransform
/// root rectangle and stretches its own rectangle over it.
class Canvas : public Behaviour {
 public:
  /// The portrait screen the interface is laid out for.
  static constexpr float kDesignWidth = 1080.0f;
  static constexpr float kDesignHeight = 1920.0f;

  /// Enabled canvases in creation order: later ones draw on top and are hit first.
  static const std::vector<Canvas*>& Active();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
