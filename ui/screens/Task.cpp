#include "ui/screens/Task.hpp"

#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "framework/Sound.hpp"
#include "framework/Tweener_Delay.hpp"
#include "framework/Tweener_Misc.hpp"

namespace Quib::Application::Screens {

// Room for the amounts a burst of awards announces within one pay delay, taken when the overlay
// is built rather than at the first coin of a race.
Task::Task() {
  pending_.reserve(8);
  paid_.reserve(8);
}

void Task::AddCoinAni(int amount) {
  if (ani) {
    ani->gameObject().SetActive(true);
    ani->SetBool("aniPlay", true);
  }
  const size_t slot = paid_.size();
  pending_.push_back(amount);
  paid_.push_back(false);
  if (!gameObject().activeInHierarchy()) {
    Pay(slot, false);
    return;
  }
  Sequence({Delay(this, kPayDelay), Quib::Finish(this, [this, slot] { Pay(slot, true); })});
}

void Task::Pay(size_t slot, bool withSound) {
  if (slot >= paid_.size() || paid_[slot]) return;
  paid_[slot] = true;
  if (withSound) Sound::Play(this, coinSound);
  if (controller && controller->counter) {
    controller->counter->OnCoin(pending_[slot]);
    controller->counter->Save();
  }
  if (ani) ani->SetBool("aniPlay", false);
  // Forget the bookkeeping once every announced amount is paid.
  bool all = true;
  for (bool p : paid_) all = all && p;
  if (all) {
    pending_.clear();
    paid_.clear();
  }
}

int Task::unpaid() const {
  int sum = 0;
  for (size_t i = 0; i < paid_.size(); ++i)
    if (!paid_[i]) sum += pending_[i];
  return sum;
}

void Task::OnDeactivated() {
  for (size_t i = 0; i < paid_.size(); ++i) Pay(i, false);
  Screen::OnDeactivated();
}

}  // namespace Quib::Application::Screens
