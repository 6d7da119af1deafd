#pragma once
#include "core/Timer.hpp"

namespace Quib::Application {

/// A frame-stepped routine that waits `delay` seconds of game time, then runs its task once.
class DelayedTaskRoutine {
 public:
  DelayedTaskRoutine(DelayedTask task, float delay) : delay_(delay), task_(std::move(task)) {}

  /// One step: false once the routine has ended.
  bool MoveNext();
  /// Seconds to wait before the next step.
  float Current() const { return current_; }
  /// Restarting is not supported: throws std::logic_error.
  void Reset();
  void Dispose() {}

  int step() const { return step_; }

 private:
  int step_ = 0;  // 0 not started, 1 waiting, -1 ended
  float current_ = 0;
  float delay_;
  DelayedTask task_;
};

}  // namespace Quib::Application
