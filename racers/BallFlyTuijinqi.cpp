#include "racers/BallFlyTuijinqi.hpp"

#include "engine/core/GameObject.hpp"
#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"

namespace Quib::Application {

void BallFlyTuijinqi::OnCreate() {
  BallFly::OnCreate();
  for (engine::GameObject* part : tuijinqi)
    if (part) part->SetActive(false);
  // Released within the delay, the accessory's tweens stop and the parts stay hidden.
  Sequence({Quib::Delay(this, kPropellerDelay), Quib::Finish(this, [this] { ShowPropellers(); })});
}

void BallFlyTuijinqi::ShowPropellers() {
  for (engine::GameObject* part : tuijinqi)
    if (part) part->SetActive(true);
}

}  // namespace Quib::Application
