/*
 * Hands the spin to the tween module as one endless relative turn; without a module the object
 * stays still.
 */
#include "core/AutoRotate.hpp"

#include "engine/tween/TweenModule.hpp"

namespace Quib::Application {

void AutoRotate::Start() {
  engine::TweenModule* tweens = engine::TweenModule::Current();
  if (!tweens) return;
  // Linear easing keeps the speed even where one turn ends and the next begins.
  tweens->LocalRotateBy(transform(), spin, kTurnTime, engine::RotateMode::Beyond360)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Restart);
}

}  // namespace Quib::Application
