#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.hpp"
#include "engine/core/Module.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

class Engine;
class Transform;
class RectTransform;

/// Owns and drives every tween and sequence. Each frame, after Update and the delayed routines,
/// it advances them by the frame's scaled time (or real time for SetUpdate(true)), in creation
/// order. Tweens and sequences start on the first update after they are made; those made while
/// tweens are being updated (from a callback) start on the next frame. A tween reads its start
/// value when it starts (a step: when its sequence reaches it). Tweens live in pooled storage,
/// so a steady-state update allocates nothing.
class TweenModule : public Module {
 public:
  static constexpr int kOrder = 30;
  TweenModule();
  ~TweenModule() override;

  /// Adds the module to `engine` and returns it.
  static TweenModule& Install(Engine& engine);
  /// The installed module, or null.
  static TweenModule* Current();
  /// The installed module; aborts when there is none.
  static TweenModule& Get();

  // --- tweens through a getter and a setter, to an end value ---
  Tween To(std::function<float()> get, std::function<void(float)> set, float end, double duration);
  Tween To(std::function<Vec2()> get, std::function<void(const Vec2&)> set, const Vec2& end, double duration);
  Tween To(std::function<Vec3()> get, std::function<void(const Vec3&)> set, const Vec3& end, double duration);
  Tween To(std::function<Vec4()> get, std::function<void(const Vec4&)> set, const Vec4& end, double duration);
  Tween To(std::function<Color()> get, std::function<void(const Color&)> set, const Color& end, double duration);

  // --- additive tweens: add `change` over the duration to whatever the value is, so several
  // running at once on one property add up ---
  Tween By(std::function<float()> get, std::function<void(float)> set, float change, double duration);
  Tween By(std::function<Vec3()> get, std::function<void(const Vec3&)> set, const Vec3& change, double duration);

  /// Rotation to the Euler angles (degrees), turning as `mode` says.
  Tween RotateTo(std::function<Quat()> get, std::function<void(const Quat&)> set, const Vec3& eulerDegrees,
                 double duration, RotateMode mode = RotateMode::Shortest);
  /// Additive rotation by the Euler angles (degrees); several at once compose.
  Tween RotateBy(std::function<Quat()> get, std::function<void(const Quat&)> set, const Vec3& eulerDegrees,
                 double duration, RotateMode mode = RotateMode::Beyond360);
  /// Additive shake: `vibrato` shakes per second (at least two in all) of up to `strength` in
  /// random 3D directions, each turned by up to `randomness` degrees from the reverse of the last;
  /// with `fade` they shrink towards the end. It ends where it started. Drawn from Random::Get().
  Tween Shake(std::function<Vec3()> get, std::function<void(const Vec3&)> set, double duration, float strength,
              int vibrato = 10, float randomness = 90, bool fade = true);

  /// An empty sequence; see Sequence.
  Sequence NewSequence();

  // --- transform shorthands: the target is the transform and the tween dies with it ---
  Tween LocalMove(Transform& t, const Vec3& to, double duration);
  Tween LocalMoveBy(Transform& t, const Vec3& by, double duration);
  /// Anchored position (z is the local z) of an interface node.
  Tween AnchorMove(RectTransform& t, const Vec3& to, double duration);
  /// World orientation to the Euler angles.
  Tween Rotate(Transform& t, const Vec3& eulerDegrees, double duration, RotateMode mode = RotateMode::Shortest);
  Tween LocalRotate(Transform& t, const Vec3& eulerDegrees, double duration, RotateMode mode = RotateMode::Shortest);
  Tween LocalRotateBy(Transform& t, const Vec3& eulerDegrees, double duration, RotateMode mode = RotateMode::Beyond360);
  Tween LocalScale(Transform& t, const Vec3& to, double duration);
  Tween LocalScaleBy(Transform& t, const Vec3& by, double duration);
  /// Shake of the local position; see Shake.
  Tween ShakePosition(Transform& t, double duration, float strength, int vibrato = 10, float randomness = 90,
                      bool fade = true);

  // --- control across the game; steps inside sequences are reached through their sequence ---
  /// Kills every tween and sequence with this id (an empty id matches nothing). Returns how many.
  int Kill(const std::string& id, bool complete = false);
  /// Kills every tween and sequence whose target is `target` (null matches nothing).
  int KillTarget(const void* target, bool complete = false);
  int KillAll(bool complete = false);
  /// Running tweens and sequences, steps not counted.
  int activeCount() const;
  /// Slots in the pool (the most tweens, steps included, that ever lived at once).
  int poolSize() const;

  void OnUpdate() override;

 private:
  friend class Tween;
  friend class Sequence;
  struct Impl;
  /// A tweener of one transform on accessors of the node's own shape (`apply` is the .cpp's kind).
  Tween Direct(int apply, double duration, std::function<Vec4()> get, std::function<void(const Vec4&)> set,
               const Vec4& value, Transform& t, RotateMode mode = RotateMode::Shortest);
  /// The node set-up behind every creator: the typed accessors are kept as given (the node reads
  /// and writes them through its Vec4 shape), `value` the end or change already in that shape.
  template <class T, class Set>
  Tween Make(int apply, double duration, std::function<T()> get, Set set, const Vec4& value,
             RotateMode mode = RotateMode::Shortest);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
