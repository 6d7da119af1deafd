#pragma once
#include "engine/core/Module.hpp"

namespace engine {

class Engine;

/// Advances every active Animator once a frame, after the behaviours' Update, in scaled
/// time (unscaled for animators that ask).
class AnimSystem : public Module {
 public:
  static constexpr int kOrder = 40;

  /// Adds the animation system to `engine` and returns it.
  static AnimSystem* Install(Engine& engine);
  /// The animation system that exists, or null.
  static AnimSystem* Current();

  AnimSystem();
  ~AnimSystem() override;

  void OnUpdate() override;
};

}  // namespace engine
