#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

class GameObject;

template <class T>
struct Keyframe {
  double time = 0;  ///< seconds into the clip
  T value{};
};

/// A named call at a time of a clip; the animator runs the handler registered under
/// `function`, handing it the event (so one handler can serve several events).
struct AnimEvent {
  double time = 0;
  std::string function;
  int intParameter = 0;
  float floatParameter = 0;
  std::string stringParameter;
};

/// Sets a float property (an alpha, a fill) on the object a track drives.
using FloatSetter = std::function<void(GameObject& target, float value)>;

/// What one animator state plays: a duration, whether it loops, tracks that drive objects
/// under the animator's object (addressed by path, "" for that object itself, "a/b" for a
/// descendant) and events. Values between keyframes are interpolated linearly; before the
/// first key a track holds the first value, after the last key the last value.
class AnimClip {
 public:
  struct Vec3Track {
    enum class Property { Position, Scale };
    std::string path;
    Property property;
    std::vector<Keyframe<Vec3>> keys;
  };
  struct FloatTrack {
    std::string path;
    std::vector<Keyframe<float>> keys;
    FloatSetter set;
  };
  struct ActiveTrack {
    std::string path;
    std::vector<Keyframe<bool>> keys;  // a step: each key holds until the next
  };

  AnimClip() = default;
  /// `duration` in seconds (negative counts as 0).
  explicit AnimClip(double duration, bool loop = false);

  double duration() const { return duration_; }
  bool loop() const { return loop_; }

  /// Local position of the target; an interface node's anchored position.
  AnimClip& Position(std::string path, std::vector<Keyframe<Vec3>> keys);
  /// Local scale of the target.
  AnimClip& Scale(std::string path, std::vector<Keyframe<Vec3>> keys);
  /// A float handed to `set` (for an alpha: a canvas group's or image's fade setter).
  AnimClip& Float(std::string path, std::vector<Keyframe<float>> keys, FloatSetter set);
  /// Whether the target object is active.
  AnimClip& Active(std::string path, std::vector<Keyframe<bool>> keys);
  /// An event at `time` (clamped into the clip); events at 0 and at the end fire too.
  AnimClip& Event(double time, std::string function, int intParameter = 0);
  AnimClip& Event(AnimEvent event);

  const std::vector<Vec3Track>& vec3Tracks() const { return vec3Tracks_; }
  const std::vector<FloatTrack>& floatTracks() const { return floatTracks_; }
  const std::vector<ActiveTrack>& activeTracks() const { return activeTracks_; }
  /// Sorted by time; events at the same time keep the order they were added in.
  const std::vector<AnimEvent>& events() const { return events_; }

  static Vec3 Sample(const std::vector<Keyframe<Vec3>>& keys, double t);
  static float Sample(const std::vector<Keyframe<float>>& keys, double t);
  static bool Sample(const std::vector<Keyframe<bool>>& keys, double t);

 private:
  double duration_ = 0;
  bool loop_ = false;
  std::vector<Vec3Track> vec3Tracks_;
  std::vector<FloatTrack> floatTracks_;
  std::vector<ActiveTrack> activeTracks_;
  std::vector<AnimEvent> events_;
};

}  // namespace engine
