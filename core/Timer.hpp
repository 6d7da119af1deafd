#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"

namespace Quib::Application {

class TimerManager;

/// A parameterless piece of work run later.
using DelayedTask = std::function<void()>;

/// Seconds measured from its start on the game clock or the unscaled real-time clock, with a
/// tick callback each update and a completion callback at `length`. Updated by the one
/// TimerManager; ends by itself once an owner it was tied to is destroyed.
class Timer {
 public:
  /// Makes a timer and registers it with the manager (created on first use).
  static std::shared_ptr<Timer> CreateTimer(float length, std::function<void()> completeHandler = nullptr,
                                            std::function<void(float)> tickHandler = nullptr,
                                            bool looping = false, bool realTime = false,
                                            engine::Behaviour* owner = nullptr);
  /// A timer that is not registered: it does nothing until handed to RegisterTimer.
  Timer(float length, std::function<void()> completeHandler, std::function<void(float)> tickHandler,
        bool looping, bool realTime, engine::Behaviour* owner);

  float length = 0;
  bool looping = false;

  bool finished() const { return finished_; }
  bool realTime() const { return realTime_; }

  void Cancel();
  void Pause();
  void Resume();
  static void Pause(Timer* timer) {
    if (timer) timer->Pause();
  }
  bool IsPaused() const { return pauseElapsed_.has_value(); }
  bool IsCancelled() const { return cancelElapsed_.has_value(); }
  bool IsDone() const;
  bool IsOwnerDestroyed() const;
  float GetTimeElapsed() const;
  float GetTimeDelta() const;

  /// The per-frame step; only the manager calls it.
  void UpdateTimer();

  /// Cancels every registered timer (nothing before the first CreateTimer).
  static void CancelEveryTimer();
  /// Runs `task` once, `delay` seconds of game time from now, as a routine of `host`.
  static void RunAfterDelay(engine::Behaviour* host, float delay, DelayedTask task);

  /// The manager that updates every timer, or null before the first CreateTimer.
  static TimerManager* manager();

 private:
  double Clock() const;

  bool finished_ = false;
  bool realTime_ = false;
  std::function<void()> completeHandler_;
  std::function<void(float)> tickHandler_;
  double startMark_ = 0;
  double lastTickMark_ = 0;
  std::optional<float> cancelElapsed_;
  std::optional<float> pauseElapsed_;
  engine::Ref<engine::Behaviour> owner_;
  bool ownerGiven_ = false;
};

}  // namespace Quib::Application
