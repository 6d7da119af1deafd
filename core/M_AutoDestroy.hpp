#pragma once
#include "engine/core/Behaviour.hpp"
#include "engine/core/Template.hpp"

namespace Quib::Application {

/// Destroys its object `destroyTime` seconds of game time after its first frame, leaving an
/// effect where it was.
class M_AutoDestroy : public engine::Behaviour {
 public:
  /// Negative: never.
  float destroyTime = -1;
  engine::Template destroyFx;

  /// Seconds an effect left behind lasts.
  static constexpr float kFxTime = 1.0f;

  void SelfDestruct();

 protected:
  void Start() override;
};

}  // namespace Quib::Application
