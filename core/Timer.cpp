/*
 * Runs callbacks after a delay, once or repeatedly. CreateTimer finds or makes the one
 * TimerManager and queues the timer there; UpdateAllTimers takes the queue in, steps the timers
 * and drops the done ones. A timer keeps no running count: elapsed time is the clock minus
 * startMark_, so pausing and looping work by moving that mark. RunAfterDelay bypasses the manager
 * and drives a small step routine on its host instead.
 */
#include "core/Timer.hpp"

#include <algorithm>

#include "core/DelayedTaskRoutine.hpp"
#include "core/DonotDestroyOnLoad.hpp"
#include "core/TimerManager.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"

namespace Quib::Application {

namespace {
engine::Ref<TimerManager> g_manager;
}

Timer::Timer(float length_, std::function<void()> completeHandler, std::function<void(float)> tickHandler,
             bool looping_, bool realTime, engine::Behaviour* owner)
    : length(length_),
      looping(looping_),
      realTime_(realTime),
      completeHandler_(std::move(completeHandler)),
      tickHandler_(std::move(tickHandler)),
      owner_(owner),
      ownerGiven_(owner != nullptr) {
  startMark_ = lastTickMark_ = Clock();
}

double Timer::Clock() const {
  const engine::Time& t = engine::Time::Get();
  return realTime_ ? t.unscaledTime : t.time;
}

TimerManager* Timer::manager() { return g_manager.get(); }

std::shared_ptr<Timer> Timer::CreateTimer(float length, std::function<void()> completeHandler,
                                          std::function<void(float)> tickHandler, bool looping, bool realTime,
                                          engine::Behaviour* owner) {
  TimerManager* m = g_manager.get();
  // A manager already marked for destruction is not reused, as timers registered there would be
  // cancelled with it.
  if (!m || m->destroyRequested()) {
    m = engine::Scene::Get().FindObjectOfType<TimerManager>(true);
    if (!m) {
      engine::Scene& scene = engine::Scene::Get();
      scene.BeginBuild();
      auto* go = engine::GameObject::Create("TimerManager");
      go->AddComponent<Misc::DonotDestroyOnLoad>();
      m = go->AddComponent<TimerManager>();
      scene.EndBuild();
    }
    // Remembered so that later calls skip the scene search.
    g_manager = m;
  }
  auto timer = std::make_shared<Timer>(length, std::move(completeHandler), std::move(tickHandler), looping,
                                       realTime, owner);
  m->RegisterTimer(timer);
  return timer;
}

bool Timer::IsOwnerDestroyed() const {
  // owner_ is also null when no owner was given, so this flag tells a timer without an owner from
  // one whose owner is gone.
  if (!ownerGiven_) return false;
  engine::Behaviour* o = owner_.get();
  return !o || o->destroyRequested();
}

bool Timer::IsDone() const { return finished_ || cancelElapsed_.has_value() || IsOwnerDestroyed(); }

float Timer::GetTimeElapsed() const {
  if (finished_) return length;
  double now = Clock();
  if (now >= startMark_ + length) return length;
  if (cancelElapsed_) return *cancelElapsed_;
  if (pauseElapsed_) return *pauseElapsed_;
  return static_cast<float>(now - startMark_);
}

float Timer::GetTimeDelta() const { return static_cast<float>(Clock() - lastTickMark_); }

void Timer::UpdateTimer() {
  if (IsDone()) return;
  if (pauseElapsed_) {
    // Time spent paused never counts: the start moves along with the clock.
    startMark_ += GetTimeDelta();
    // Without this the next paused update would add the same span to the start again.
    lastTickMark_ = Clock();
    return;
  }
  lastTickMark_ = Clock();
  // Ticks come before completion, and the elapsed time is capped: with length 2 started at 10, an
  // update at 12.3 passes 2, not 2.3.
  if (tickHandler_) tickHandler_(GetTimeElapsed());
  if (Clock() >= startMark_ + length) {
    if (completeHandler_) completeHandler_();
    if (looping) {
      // Restarts from the present clock, so overshoot is not carried over: a 2 second loop
      // completing at 12.3 is next due at 14.3, and one update completes it at most once.
      startMark_ = Clock();
    } else {
      finished_ = true;
    }
  }
}

void Timer::Cancel() {
  if (IsDone()) return;
  // Read before the pause is dropped, so a timer cancelled while paused can keep its frozen time.
  cancelElapsed_ = GetTimeElapsed();
  pauseElapsed_.reset();
}

void Timer::Pause() {
  if (pauseElapsed_ || IsDone()) return;
  pauseElapsed_ = GetTimeElapsed();
}

void Timer::Resume() {
  if (!pauseElapsed_ || IsDone()) return;
  pauseElapsed_.reset();
}

void Timer::CancelEveryTimer() {
  if (TimerManager* m = g_manager.get()) m->CancelAllTimers();
}

void Timer::RunAfterDelay(engine::Behaviour* host, float delay, DelayedTask task) {
  if (!host || !task) {
    engine::Log::Warn("RunAfterDelay needs a host and a task");
    return;
  }
  auto routine = std::make_shared<DelayedTaskRoutine>(std::move(task), delay);
  // The first step runs now, as a started routine does; the wait follows.
  if (!routine->MoveNext()) return;
  // The lambda shares ownership of the routine, which keeps it alive after this function returns.
  host->RunRoutine(routine->Current(), [routine]() -> double {
    if (!routine->MoveNext()) return -1.0;
    return routine->Current();
  });
}

// ---------------------------------------------------------------- TimerManager

void TimerManager::RegisterTimer(std::shared_ptr<Timer> timer) {
  if (timer) timersToAdd_.push_back(std::move(timer));
}

void TimerManager::UpdateAllTimers() {
  if (!timersToAdd_.empty()) {
    timers_.insert(timers_.end(), timersToAdd_.begin(), timersToAdd_.end());
    timersToAdd_.clear();
  }
  ++walking_;
  // Callbacks may register timers (they wait in timersToAdd_) or cancel all of them (they are
  // only flagged); the list walked here is never resized during the walk.
  struct Guard {
    int& w;
    // Runs on an exception from a callback too, so the count cannot stay raised and block later
    // clearing.
    ~Guard() { --w; }
  } guard{walking_};
  const size_t n = timers_.size();
  for (size_t i = 0; i < n; ++i) timers_[i]->UpdateTimer();
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const std::shared_ptr<Timer>& t) { return t->IsDone(); }),
                timers_.end());
}

void TimerManager::CancelAllTimers() {
  for (auto& t : timers_) t->Cancel();
  timersToAdd_.clear();
  // During a walk, clearing would break the indexing there and could free the timer whose callback
  // is running.
  if (walking_ == 0) timers_.clear();
}

// ---------------------------------------------------------------- DelayedTaskRoutine

bool DelayedTaskRoutine::MoveNext() {
  switch (step_) {
    case 0:
      step_ = -1;
      current_ = delay_;
      step_ = 1;
      return true;
    case 1:
      // Marked finished before the task runs, so a task that throws or steps this routine again
      // cannot make it run twice.
      step_ = -1;
      if (task_) task_();
      return false;
    default:
      return false;
  }
}

void DelayedTaskRoutine::Reset() { throw std::logic_error("a delayed task routine cannot be restarted"); }

}  // namespace Quib::Application
