/*
 * Generates sounds as float samples and turns them into 16-bit clips. Tone and Chord rest on
 * Sweep, which, like Noise, shapes each sample with Envelope::Gain; Mix and MixLooped then layer
 * the results. Mixing does not limit levels, so a sum may pass full scale until Normalize or
 * ToClip scales it.
 */
#include "engine/audio/Synth.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Rounds to the nearest sample, so 0.07 s gives 3087 at 44.1 kHz. Zero and negative times give 0.
size_t SampleCount(double seconds) {
  return seconds > 0 ? static_cast<size_t>(std::lround(seconds * Synth::kSampleRate)) : 0;
}

// One period of `wave` at phase p in [0, 1).
float Shape(Wave wave, double p) {
  switch (wave) {
    case Wave::Sine:
      return static_cast<float>(std::sin(kTwoPi * p));
    case Wave::Square:
      return p < 0.5 ? 1.0f : -1.0f;
    case Wave::Triangle:
      // Starts at 0 rising, like the sine, so notes begin without a step.
      return static_cast<float>(p < 0.25 ? 4 * p : p < 0.75 ? 2 - 4 * p : 4 * p - 4);
    case Wave::Saw:
      return static_cast<float>(p < 0.5 ? 2 * p : 2 * p - 2);
  }
  return 0.0f;
}

}  // namespace

float Envelope::Gain(float t, float length) const {
  if (t < 0 || t >= length) return 0.0f;
  float g;
  if (attack > 0 && t < attack) {
    g = t / attack;
  } else if (decay > 0 && t < attack + decay) {
    g = 1.0f + (sustain - 1.0f) * ((t - attack) / decay);
  } else {
    g = sustain;
  }
  // The release multiplies whichever stage is running, so a note too short to reach its sustain
  // still fades out. With sustain 0.5, release 0.02 and length 0.07, the gain at 0.06 s is 0.5 *
  // 0.5 = 0.25.
  if (release > 0) g *= std::clamp((length - t) / release, 0.0f, 1.0f);
  return g;
}

float Synth::NoteHz(float midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69.0f) / 12.0f); }

Synth::Signal Synth::Tone(Wave wave, float hz, float seconds, float amplitude, const Envelope& env) {
  return Sweep(wave, hz, hz, seconds, amplitude, env);
}

Synth::Signal Synth::Sweep(Wave wave, float fromHz, float toHz, float seconds, float amplitude, const Envelope& env) {
  Signal out(SampleCount(seconds));
  const double dt = 1.0 / kSampleRate;
  const double ratio = fromHz > 0 && toHz > 0 ? static_cast<double>(toHz) / fromHz : 1.0;
  // Multiplying by a constant factor makes the glide even in pitch: from 220 to 700 Hz, the
  // midpoint is about 392 Hz, not 460.
  const double step = std::pow(ratio, dt / seconds);  // per-sample factor of the glide
  double hz = fromHz;
  double phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = i * dt;
    out[i] = amplitude * env.Gain(static_cast<float>(t), seconds) * Shape(wave, phase);
    // Phase is accumulated rather than computed from t, so the wave stays continuous while the
    // frequency changes. The next line wraps it into the range that Shape expects.
    phase += hz * dt;
    phase -= std::floor(phase);
    hz *= step;
  }
  return out;
}

Synth::Signal Synth::Noise(float seconds, float amplitude, const Envelope& env, float brightness, uint32_t seed) {
  Signal out(SampleCount(seconds));
  uint32_t state = seed ? seed : 0x9e3779b9u;  // xorshift32 must not start at 0
  // Brightness 0 would freeze the filter at zero and make the level correction divide by zero.
  const float b = std::clamp(brightness, 0.001f, 1.0f);
  // A darker burst loses level through the filter; this keeps it roughly as loud.
  const float makeUp = 1.0f / std::sqrt(b);
  float y = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    const float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
    y += b * (white - y);
    const float t = static_cast<float>(i) / kSampleRate;
    // The level correction can push samples past full scale, so they are clamped before the
    // amplitude is applied.
    out[i] = std::clamp(y * makeUp, -1.0f, 1.0f) * amplitude * env.Gain(t, seconds);
  }
  return out;
}

Synth::Signal Synth::Chord(Wave wave, const std::vector<float>& hz, float seconds, float amplitude,
                           const Envelope& env) {
  Signal out(SampleCount(seconds));
  for (float f : hz) Mix(out, Tone(wave, f, seconds, amplitude, env), 0.0);
  return out;
}

void Synth::Mix(Signal& into, const Signal& sound, double at, float gain) {
  const size_t start = SampleCount(at);
  // Grows only when the sound runs past the end, filling any gap with silence. A 0.28 s sound at
  // 0.07 s needs 3087 + 12348 = 15435 samples.
  if (into.size() < start + sound.size()) into.resize(start + sound.size(), 0.0f);
  for (size_t i = 0; i < sound.size(); ++i) into[start + i] += gain * sound[i];
}

void Synth::MixLooped(Signal& into, const Signal& sound, double at, float gain) {
  if (into.empty()) return;
  const size_t n = into.size();
  // Start times past the end wrap as well. In a loop of 100 samples, a sound starting at 98 fills
  // 98, 99, 0, 1 and so on.
  size_t j = SampleCount(at) % n;
  for (float s : sound) {
    into[j] += gain * s;
    if (++j == n) j = 0;
  }
}

void Synth::Normalize(Signal& signal, float peak) {
  float maxAbs = 0;
  for (float v : signal) maxAbs = std::max(maxAbs, std::fabs(v));
  // A silent signal has no peak to scale from, and dividing by it would fail.
  if (maxAbs <= 0) return;
  const float scale = std::clamp(peak, 0.0f, 1.0f) / maxAbs;
  for (float& v : signal) v *= scale;
}

Synth::Signal Synth::Silence(double seconds) { return Signal(SampleCount(seconds), 0.0f); }

std::shared_ptr<const AudioClip> Synth::ToClip(std::string name, const Signal& signal, float peak) {
  float maxAbs = 0;
  for (float s : signal) maxAbs = std::max(maxAbs, std::fabs(s));
  const float limit = std::clamp(peak, 0.0f, 1.0f);
  // Unlike Normalize, this only ever turns a signal down; quieter signals keep their level.
  const float scale = maxAbs > limit && maxAbs > 0 ? limit / maxAbs : 1.0f;
  std::vector<int16_t> pcm(signal.size());
  for (size_t i = 0; i < signal.size(); ++i) {
    const float v = std::clamp(signal[i] * scale, -1.0f, 1.0f) * 32767.0f;
    pcm[i] = static_cast<int16_t>(std::lround(v));
  }
  return std::make_shared<const AudioClip>(std::move(name), std::move(pcm), kSampleRate);
}

}  // namespace engine
