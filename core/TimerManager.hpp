#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.hpp"

namespace Quib::Application {

class Timer;

/// Updates every registered timer once per frame, in registration order. Lives on its own
/// object that survives scene loads; cancels every timer when it goes.
class TimerManager : public engine::Behaviour {
 public:
  /// Queued: the timer runs from the next UpdateAllTimers.
  void RegisterTimer(std::shared_ptr<Timer> timer);
  void UpdateAllTimers();
  /// Cancels every running timer and drops the queued ones. Safe from inside a callback:
  /// the walk in progress finishes and done timers are removed after it.
  void CancelAllTimers();

  size_t timerCount() const { return timers_.size(); }
  size_t queuedCount() const { return timersToAdd_.size(); }

 protected:
  void Update() override { UpdateAllTimers(); }
  void OnDestroy() override { CancelAllTimers(); }

 private:
  std::vector<std::shared_ptr<Timer>> timers_;
  std::vector<std::shared_ptr<Timer>> timersToAdd_;
  int walking_ = 0;
};

}  // namespace Quib::Application
