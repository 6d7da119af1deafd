/*
 * Builds animation clips and reads track values at a given time. The builder methods sort their
 * input as it is added and return the clip for chaining. Sampling relies on that order, because it
 * finds keys by binary search; the static Sample functions therefore need sorted keys from other
 * callers as well.
 */
#include "engine/anim/AnimClip.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Stable, so keys sharing a time keep the order given; sampling at that time then takes the last
// of them, which allows a sudden jump.
template <class T>
void SortKeys(std::vector<Keyframe<T>>& keys) {
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

// Index of the last key at or before t, or -1 when t is before every key.
template <class T>
std::ptrdiff_t KeyAtOrBefore(const std::vector<Keyframe<T>>& keys, double t) {
  // Finds the first key later than t; the one before it is the answer, and with none before it the
  // result is -1.
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](double v, const auto& k) { return v < k.time; });
  return (it - keys.begin()) - 1;
}

// Times outside the keys hold the nearest end value, and no keys give T{}. With keys 10 at 1 s and
// 20 at 3 s, t = 1.5 gives f = 0.25 and the value 12.5.
template <class T>
T Lerp(const std::vector<Keyframe<T>>& keys, double t) {
  if (keys.empty()) return T{};
  const std::ptrdiff_t i = KeyAtOrBefore(keys, t);
  if (i < 0) return keys.front().value;
  if (static_cast<size_t>(i) + 1 >= keys.size()) return keys.back().value;
  const Keyframe<T>& a = keys[static_cast<size_t>(i)];
  const Keyframe<T>& b = keys[static_cast<size_t>(i) + 1];
  const double span = b.time - a.time;
  const float f = span > 0 ? static_cast<float>((t - a.time) / span) : 1.0f;
  return a.value + (b.value - a.value) * f;
}

}  // namespace

// Infinite and NaN durations become 0, which keeps the later clamping and wrapping of times well
// defined.
AnimClip::AnimClip(double duration, bool loop)
    : duration_(std::isfinite(duration) ? std::max(0.0, duration) : 0.0), loop_(loop) {}

AnimClip& AnimClip::Position(std::string path, std::vector<Keyframe<Vec3>> keys) {
  SortKeys(keys);
  vec3Tracks_.push_back({std::move(path), Vec3Track::Property::Position, std::move(keys)});
  return *this;
}

AnimClip& AnimClip::Scale(std::string path, std::vector<Keyframe<Vec3>> keys) {
  SortKeys(keys);
  vec3Tracks_.push_back({std::move(path), Vec3Track::Property::Scale, std::move(keys)});
  return *this;
}

AnimClip& AnimClip::Float(std::string path, std::vector<Keyframe<float>> keys, FloatSetter set) {
  SortKeys(keys);
  floatTracks_.push_back({std::move(path), std::move(keys), std::move(set)});
  return *this;
}

AnimClip& AnimClip::Active(std::string path, std::vector<Keyframe<bool>> keys) {
  SortKeys(keys);
  activeTracks_.push_back({std::move(path), std::move(keys)});
  return *this;
}

AnimClip& AnimClip::Event(double time, std::string function, int intParameter) {
  AnimEvent e;
  e.time = time;
  e.function = std::move(function);
  e.intParameter = intParameter;
  return Event(std::move(e));
}

AnimClip& AnimClip::Event(AnimEvent event) {
  event.time = std::isfinite(event.time) ? std::clamp(event.time, 0.0, duration_) : 0.0;
  // Inserting after the events with an equal time keeps the order in which they were added.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](double t, const AnimEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
  return *this;
}

Vec3 AnimClip::Sample(const std::vector<Keyframe<Vec3>>& keys, double t) { return Lerp(keys, t); }
float AnimClip::Sample(const std::vector<Keyframe<float>>& keys, double t) { return Lerp(keys, t); }

bool AnimClip::Sample(const std::vector<Keyframe<bool>>& keys, double t) {
  if (keys.empty()) return false;
  const std::ptrdiff_t i = KeyAtOrBefore(keys, t);
  // Index -1, a time before the first key, is raised to 0 so that the first value holds there.
  return keys[static_cast<size_t>(std::max<std::ptrdiff_t>(i, 0))].value;
}

}  // namespace engine
