#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/tween/Ease.hpp"

namespace engine {

class Object;
struct LifeToken;

/// How a tween or sequence repeats (values fixed: game data stores them as numbers).
enum class LoopType : uint8_t {
  Restart = 0,      ///< each loop starts again from the start value
  Yoyo = 1,         ///< every other loop plays backwards
  Incremental = 2,  ///< each loop continues from where the last one ended
};

/// How a rotation tween turns.
enum class RotateMode : uint8_t {
  Shortest = 0,   ///< the shortest way to the final orientation (a whole turn is no turn)
  Beyond360 = 1,  ///< through the full difference of the Euler angles, past whole turns
  LocalAdd = 2,   ///< adds the angles about the object's own axes, past whole turns
};

/// Handle to a tween or sequence owned by the TweenModule. Cheap to copy. Once the tween
/// completes or is killed the handle goes stale: every call on it is then a no-op and the
/// queries answer "not active", even after its slot is reused by a new tween.
///
/// A tween added to a sequence is driven by the sequence: its ease and callbacks still apply,
/// but Pause, Play, Kill and SetUpdate act on the sequence only (they are ignored on the step).
class Tween {
 public:
  Tween() = default;

  /// True until the tween completes or is killed.
  bool IsActive() const;
  /// Active, not paused, and (for a step) its sequence is playing. True from creation on.
  bool IsPlaying() const;
  /// True for a sequence handle.
  bool IsSequence() const;
  /// The id given with SetId, or an empty string.
  const std::string& id() const;
  const void* target() const;
  /// Length of one loop in seconds.
  double duration() const;
  /// Loops finished so far.
  int completedLoops() const;

  /// Ease of this tween's progress (default kDefaultEase; a sequence's own default is Linear).
  Tween& SetEase(Ease ease);
  /// Ease with an overshoot (back) or an amplitude (elastic).
  Tween& SetEase(Ease ease, float overshootOrAmplitude);
  /// Elastic ease with amplitude and period (fraction of the duration).
  Tween& SetEase(Ease ease, float amplitude, float period);
  /// Plays `count` loops (-1 = endless). A step must get its loops before it joins a sequence.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  /// String id for Kill(id) across the game (copied into the slot's own string, whose room is kept).
  Tween& SetId(std::string_view id);
  /// Opaque owner for KillTarget; the transform shorthands set their transform.
  Tween& SetTarget(const void* target);
  /// Dies with `obj`: once the object is deleted the tween is killed without touching its setter.
  Tween& SetLink(const Object& obj);
  /// Unscaled (real) time instead of scaled time, so it runs at time scale 0.
  Tween& SetUpdate(bool unscaled);
  /// Runs once when the last loop ends.
  Tween& OnComplete(std::function<void()> fn);
  /// Runs each time one loop ends.
  Tween& OnStepComplete(std::function<void()> fn);

  void Pause();
  void Play();
  /// Stops the tween. With `complete` it first jumps to the end: the values reach their final
  /// state, callback steps not yet reached run, then OnStepComplete and OnComplete. An endless
  /// tween completes its current loop.
  void Kill(bool complete = false);

  bool operator==(const Tween& o) const { return index_ == o.index_ && serial_ == o.serial_; }

 protected:
  friend class TweenModule;
  friend class Sequence;
  Tween(uint32_t index, uint64_t serial) : index_(index), serial_(serial) {}
  uint32_t index_ = 0;
  uint64_t serial_ = 0;  // 0 = null handle; unique over the whole process
};

/// A timeline of tweens, intervals and callbacks. It starts on the first update after it is
/// made; steps are added before that, while the same frame's code builds it. Once it has
/// started it takes no further steps: they are refused with a warning, and a refused tween
/// plays on its own. A step's own loops must be set before it is added (endless counts as one).
class Sequence : public Tween {
 public:
  Sequence() = default;

  /// Places the tween at the end of the timeline.
  Sequence& Append(const Tween& t);
  /// Places the tween at the start of the last item added.
  Sequence& Join(const Tween& t);
  /// Places the tween at `atSeconds` (the timeline grows if needed).
  Sequence& Insert(double atSeconds, const Tween& t);
  /// Adds a pause of `seconds` at the end.
  Sequence& AppendInterval(double seconds);
  /// Adds a pause drawn uniformly in [minSeconds, maxSeconds] from the engine's generator.
  Sequence& AppendRandomInterval(float minSeconds, float maxSeconds);
  /// Runs `fn` when the timeline reaches its current end.
  Sequence& AppendCallback(std::function<void()> fn);
  /// Runs `fn` when the timeline reaches `atSeconds`.
  Sequence& InsertCallback(double atSeconds, std::function<void()> fn);

  // The common settings, returning the sequence for chaining.
  Sequence& SetEase(Ease e) { Tween::SetEase(e); return *this; }
  Sequence& SetLoops(int count, LoopType type = LoopType::Restart) { Tween::SetLoops(count, type); return *this; }
  Sequence& SetId(std::string_view id) { Tween::SetId(id); return *this; }
  Sequence& SetTarget(const void* t) { Tween::SetTarget(t); return *this; }
  Sequence& SetLink(const Object& o) { Tween::SetLink(o); return *this; }
  Sequence& SetUpdate(bool unscaled) { Tween::SetUpdate(unscaled); return *this; }
  Sequence& OnComplete(std::function<void()> fn) { Tween::OnComplete(std::move(fn)); return *this; }
  Sequence& OnStepComplete(std::function<void()> fn) { Tween::OnStepComplete(std::move(fn)); return *this; }

 private:
  friend class TweenModule;
  Sequence(uint32_t index, uint64_t serial) : Tween(index, serial) {}
};

}  // namespace engine
