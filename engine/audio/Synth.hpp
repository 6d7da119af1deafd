#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace engine {

enum class Wave { Sine, Square, Triangle, Saw };

/// Attack-decay-sustain-release shape of a note. Times in seconds, `sustain` a level 0 to 1.
/// The release is the last part of the note, so every note starts and ends at silence.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.7f;
  float release = 0.05f;
  /// Gain at `t` seconds into a note `length` seconds long.
  float Gain(float t, float length) const;
};

/// The small synthesiser our sounds and music are made with. Works on float signals at
/// 44.1 kHz (full scale is -1 to 1); ToClip turns a signal into a 16-bit clip.
class Synth {
 public:
  static constexpr int kSampleRate = AudioClip::kDefaultSampleRate;
  using Signal = std::vector<float>;

  /// Frequency of a MIDI note number (69 is A4, 440 Hz; 60 is middle C).
  static float NoteHz(float midiNote);
  /// One note of `seconds` (release included) at a fixed frequency.
  static Signal Tone(Wave wave, float hz, float seconds, float amplitude, const Envelope& env = {});
  /// A note whose frequency glides exponentially from `fromHz` to `toHz`.
  static Signal Sweep(Wave wave, float fromHz, float toHz, float seconds, float amplitude, const Envelope& env = {});
  /// Filtered white noise; `brightness` 1 is white, towards 0 darker (a one-pole low-pass).
  /// The same seed gives the same burst, so clips are identical on every run.
  static Signal Noise(float seconds, float amplitude, const Envelope& env = {}, float brightness = 1.0f,
                      uint32_t seed = 1);
  /// Several tones of the same shape sounding together; `amplitude` is per voice.
  static Signal Chord(Wave wave, const std::vector<float>& hz, float seconds, float amplitude,
                      const Envelope& env = {});

  /// Adds `sound` into `into`, starting `at` seconds in; grows `into` as needed.
  static void Mix(Signal& into, const Signal& sound, double at, float gain = 1.0f);
  /// Adds `sound` into `into` without growing it: what runs past the end wraps to the start,
  /// so a track of fixed length loops without a seam.
  static void MixLooped(Signal& into, const Signal& sound, double at, float gain = 1.0f);
  /// Scales `signal` so that its loudest sample is `peak` (a silent signal stays silent).
  static void Normalize(Signal& signal, float peak);
  /// Silence of `seconds`.
  static Signal Silence(double seconds);

  /// A 16-bit clip of `signal`. A signal whose peak exceeds `peak` is scaled down to it,
  /// so no sample is clipped at the 16-bit limits.
  static std::shared_ptr<const AudioClip> ToClip(std::string name, const Signal& signal, float peak = 0.9f);
};

}  // namespace engine
