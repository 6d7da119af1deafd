#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Module.hpp"

namespace engine {

class AudioClip;
class AudioSource;
class Engine;

struct AudioOptions {
  bool openDevice = false;  ///< window mode: try to open a sound device
  std::string deviceName;   ///< empty: the system's default device
};

/// Advances every AudioSource each frame and, when a sound device is open, mirrors them
/// onto OpenAL voices. Without a device (headless, or no sound card as on CI and Xvfb) the
/// sources keep exactly the same state and the game plays silently; it never fails for
/// lack of sound.
class AudioSystem : public Module {
 public:
  static constexpr int kOrder = 50;
  /// Most device voices sounding at once; further sounds play silently.
  static constexpr int kMaxDeviceVoices = 32;

  /// Adds the audio system to `engine` and returns it.
  static AudioSystem* Install(Engine& engine, AudioOptions options = {});
  /// The audio system that exists, or null.
  static AudioSystem* Current();

  explicit AudioSystem(AudioOptions options = {});
  ~AudioSystem() override;

  /// True when sound goes to a device; false when the game plays silently.
  bool hasDevice() const { return device_ != nullptr; }
  /// Device voices in use (0 without a device).
  int deviceVoicesInUse() const;

  /// Called for every clip a source starts (Play and PlayOneShot); tests record sounds with it.
  using PlayListener = std::function<void(const AudioSource&, const AudioClip&, bool oneShot)>;
  void SetPlayListener(PlayListener listener) { listener_ = std::move(listener); }

  void OnUpdate() override;

 private:
  friend class AudioSource;
  struct Device;
  void Step(AudioSource& s, double dt);
  void Sync(AudioSource& s, double timeRate);
  void ReleaseVoice(uint32_t id, bool cutNow);
  void NotifyPlay(const AudioSource& s, const AudioClip& clip, bool oneShot);

  std::unique_ptr<Device> device_;
  PlayListener listener_;
};

}  // namespace engine
