#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"

namespace engine {

class AudioSystem;

/// Plays clips on its object. The playback state (playing, paused, time) is kept here and
/// advanced by the AudioSystem each frame, with or without a sound device, so game logic
/// sees the same thing headless and in a window. Sources are not positional: every sound
/// plays at full level wherever its object is.
/// A source on an inactive object does not play: deactivation stops it, and Play is ignored.
class AudioSource : public Component {
 public:
  AudioSource() : AudioSource(nullptr) {}
  explicit AudioSource(std::shared_ptr<const AudioClip> clip);
  ~AudioSource() override;

  float volume = 1.0f;  ///< 0 to 1 (clamped when played)
  /// Playback rate, clamped to [0, 3] when played: 2 plays twice as fast and an octave up,
  /// so a clip also ends in half the time; 0 holds the sound where it is.
  float pitch = 1.0f;
  bool loop = false;  ///< the main clip starts over at its end; one-shots never loop
  bool mute = false;  ///< silent but still playing: time advances and clips end as usual
  /// True (the default): time runs in real time, as a sound card plays, even while the game
  /// is paused by the time scale. False: follows the scaled game time.
  bool ignoreTimeScale = true;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  /// Changes the main clip; what the main clip was playing stops (one-shots go on).
  void SetClip(std::shared_ptr<const AudioClip> clip);

  /// Starts the main clip from the beginning (or from SetTime's position); a paused main
  /// clip resumes where it was.
  void Play();
  /// Plays `clip` (the source's own when null) once, over whatever else the source plays,
  /// at `volumeScale` times the source's volume. Many can sound at the same time.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip = nullptr, float volumeScale = 1.0f);
  /// Holds the main clip and the one-shots that are sounding where they are.
  void Pause();
  /// Resumes what Pause held; does nothing to a source that is not paused.
  void UnPause();
  /// Stops the main clip and every one-shot; time goes back to 0.
  void Stop();

  /// True while the main clip or a one-shot is sounding (not while paused).
  bool isPlaying() const;
  /// True while Pause holds the main clip or a one-shot.
  bool isPaused() const;
  /// Position of the main clip in seconds (0 when stopped).
  double time() const { return main_.position; }
  /// Moves the main clip to `seconds` (clamped into the clip); a stopped source starts there on Play.
  void SetTime(double seconds);
  /// Number of one-shots still sounding.
  int oneShotCount() const { return static_cast<int>(oneShots_.size()); }

  /// Every source that exists, active or not, in creation order: "pause every sound" is one loop.
  static const std::vector<AudioSource*>& All();

 protected:
  void OnDisable() override;

 private:
  friend class AudioSystem;
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double position = 0;  // seconds into the clip
    float volumeScale = 1;
    bool paused = false;
    uint32_t serial = 0;  // bumped on every restart or seek, so the device can follow
    uint32_t device = 0;  // the AudioSystem's device voice, 0 for none
    uint32_t deviceSerial = 0;
  };
  float EffectivePitch() const;
  void ReleaseDevice(Voice& v, bool cutNow);

  std::shared_ptr<const AudioClip> clip_;
  Voice main_;
  bool playing_ = false;  // the main clip is playing (or paused)
  std::vector<Voice> oneShots_;
};

}  // namespace engine
