/*
 * Advances every audio source once per frame and, when an OpenAL device is open, makes device
 * voices follow. The sources' own positions lead: Step moves them and ends finished voices, then
 * Sync passes on pitch, volume and pause state, and the position when a voice starts. Playback
 * state therefore does not depend on a device. Voices name their device slot by number, 0 meaning
 * none and any other number being an index plus one into a pool that grows but never shrinks. A
 * released slot is reused once it has been freed.
 */
#include "engine/audio/AudioSystem.hpp"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"

namespace engine {

namespace {
AudioSystem* gCurrent = nullptr;
}

// The OpenAL side: one context, a pool of sources handed out as numbered voices, and one
// buffer per clip. Only the AudioSystem touches it.
struct AudioSystem::Device {
  struct Slot {
    ALuint source = 0;
    ALuint buffer = 0;  // attached buffer, so clip buffers in use are never deleted
    bool busy = false;
    bool draining = false;  // released but let to finish its last few milliseconds
  };
  struct Buffer {
    // Weak, so the cache does not keep a clip alive, and so that an entry whose clip has died can
    // be told from a new clip at the same address.
    std::weak_ptr<const AudioClip> clip;
    ALuint id = 0;
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::vector<Slot> slots;
  std::unordered_map<const AudioClip*, Buffer> buffers;

  // The order matters: OpenAL refuses to delete a buffer still attached to a source, so sources go
  // first, and both need the context that is destroyed after them. The handles may be null,
  // because a device that was only partly opened is also destroyed here.
  ~Device() {
    for (Slot& s : slots) {
      alSourceStop(s.source);
      alSourcei(s.source, AL_BUFFER, 0);
      alDeleteSources(1, &s.source);
    }
    for (auto& [clip, b] : buffers) alDeleteBuffers(1, &b.id);
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }

  // Frees the draining slots whose sound has ended.
  void Collect() {
    for (Slot& s : slots) {
      if (!s.draining) continue;
      ALint state = AL_STOPPED;
      alGetSourcei(s.source, AL_SOURCE_STATE, &state);
      if (state != AL_PLAYING) Free(s);
    }
  }

  void Free(Slot& s) {
    alSourceStop(s.source);
    alSourcei(s.source, AL_BUFFER, 0);
    s.buffer = 0;
    s.busy = false;
    s.draining = false;
  }

  // Returns a voice number, or 0 when the pool is full or OpenAL has no more sources. Finished
  // draining slots are reclaimed during the search, so a voice can be reused before the next
  // Collect. Index 0 gives number 1.
  uint32_t Acquire() {
    for (size_t i = 0; i < slots.size(); ++i) {
      if (slots[i].draining) {
        ALint state = AL_STOPPED;
        alGetSourcei(slots[i].source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) Free(slots[i]);
      }
      if (!slots[i].busy) {
        slots[i].busy = true;
        return static_cast<uint32_t>(i + 1);
      }
    }
    if (slots.size() >= static_cast<size_t>(kMaxDeviceVoices)) return 0;
    // Clears any earlier error, so that the check below reports on alGenSources alone.
    alGetError();
    Slot s;
    alGenSources(1, &s.source);
    if (alGetError() != AL_NO_ERROR) return 0;
    // Our sounds are not positional: every source sits on the listener.
    alSourcei(s.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s.source, AL_POSITION, 0, 0, 0);
    s.busy = true;
    slots.push_back(s);
    return static_cast<uint32_t>(slots.size());
  }

  void Release(uint32_t id, bool cutNow) {
    if (id == 0 || id > slots.size()) return;
    Slot& s = slots[id - 1];
    if (cutNow) {
      Free(s);
    } else {
      // A looping source would never stop by itself, and Collect would wait for it forever. The
      // slot stays busy while it drains, so Acquire cannot hand it out mid-sound.
      alSourcei(s.source, AL_LOOPING, AL_FALSE);
      s.draining = true;
    }
  }

  // Uploads a clip the first time it is needed and returns the cached buffer after that. A failed
  // upload returns 0 and is not cached; attaching 0 leaves the source without a buffer, hence
  // silent.
  ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers.find(clip.get());
    if (it != buffers.end()) {
      if (it->second.clip.lock() == clip) return it->second.id;
      // A dead clip's address was reused: its buffer goes (no slot holds it any more).
      DeleteIfUnused(it->second.id);
      buffers.erase(it);
    }
    PurgeDead();
    Buffer b;
    b.clip = clip;
    alGetError();
    alGenBuffers(1, &b.id);
    const auto& pcm = clip->samples();
    alBufferData(b.id, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                 clip->sampleRate());
    if (alGetError() != AL_NO_ERROR) {
      alDeleteBuffers(1, &b.id);
      return 0;
    }
    buffers.emplace(clip.get(), b);
    return b.id;
  }

  bool InUse(ALuint buffer) const {
    return std::any_of(slots.begin(), slots.end(), [&](const Slot& s) { return s.buffer == buffer; });
  }
  void DeleteIfUnused(ALuint buffer) {
    if (!InUse(buffer)) alDeleteBuffers(1, &buffer);
  }
  void PurgeDead() {
    for (auto it = buffers.begin(); it != buffers.end();) {
      // Both conditions are needed: a draining slot may still be playing the buffer of a clip that
      // no longer exists.
      if (it->second.clip.expired() && !InUse(it->second.id)) {
        alDeleteBuffers(1, &it->second.id);
        it = buffers.erase(it);
      } else {
        ++it;
      }
    }
  }
};

AudioSystem* AudioSystem::Install(Engine& engine, AudioOptions options) {
  return engine.AddModule(std::make_unique<AudioSystem>(std::move(options)));
}

AudioSystem* AudioSystem::Current() { return gCurrent; }

AudioSystem::AudioSystem(AudioOptions options) : Module(kOrder) {
  gCurrent = this;
  if (!options.openDevice) {
    Log::Debug("audio: no sound device requested; playing silently");
    return;
  }
  const char* name = options.deviceName.empty() ? nullptr : options.deviceName.c_str();
  auto dev = std::make_unique<Device>();
  dev->device = alcOpenDevice(name);
  if (dev->device) {
    dev->context = alcCreateContext(dev->device, nullptr);
    if (dev->context && alcMakeContextCurrent(dev->context)) {
      // The member is set only once the context is current, so a non-null device_ means a working
      // device. On failure the local object closes whatever was opened.
      device_ = std::move(dev);
      Log::Info("audio: playing on '", alcGetString(device_->device, ALC_DEVICE_SPECIFIER), "'");
      return;
    }
  }
  Log::Warn("audio: could not open the sound device", name ? std::string(" '") + name + "'" : std::string(),
            "; playing silently");
}

AudioSystem::~AudioSystem() {
  // Sources may outlive the system: they forget their device voices before the device goes.
  for (AudioSource* s : AudioSource::All()) {
    s->main_.device = 0;
    for (auto& v : s->oneShots_) v.device = 0;
  }
  device_.reset();
  // A system created later has already replaced the pointer and must keep it.
  if (gCurrent == this) gCurrent = nullptr;
}

int AudioSystem::deviceVoicesInUse() const {
  if (!device_) return 0;
  return static_cast<int>(std::count_if(device_->slots.begin(), device_->slots.end(),
                                        [](const Device::Slot& s) { return s.busy && !s.draining; }));
}

void AudioSystem::OnUpdate() {
  const Time& time = Time::Get();
  for (AudioSource* s : AudioSource::All()) {
    // Step runs before Sync, so a voice that ends in this frame is not given a device slot again.
    Step(*s, s->ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime);
    if (device_) Sync(*s, s->ignoreTimeScale ? 1.0 : time.timeScale);
  }
  if (device_) device_->Collect();
}

void AudioSystem::Step(AudioSource& s, double dt) {
  const double advance = std::max(0.0, dt) * s.EffectivePitch();
  if (s.playing_ && !s.main_.paused) {
    const double length = s.main_.clip ? s.main_.clip->length() : 0.0;
    s.main_.position += advance;
    if (s.main_.position >= length) {
      // The remainder keeps the loop in time: at 1.95 s of a 2 s clip, an advance of 0.1 s lands
      // on 0.05 s. A missing or empty clip has length 0 and ends at once, even when looping, which
      // avoids fmod by zero.
      if (s.loop && length > 0) {
        s.main_.position = std::fmod(s.main_.position, length);
      } else {
        s.ReleaseDevice(s.main_, false);
        s.playing_ = false;
        s.main_.position = 0;
      }
    }
  }
  for (size_t i = 0; i < s.oneShots_.size();) {
    AudioSource::Voice& v = s.oneShots_[i];
    if (!v.paused) v.position += advance;
    if (v.position >= v.clip->length()) {
      s.ReleaseDevice(v, false);
      s.oneShots_.erase(s.oneShots_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      // The index moves only when nothing was erased, since erasing shifts the next voice into
      // this place.
      ++i;
    }
  }
}

void AudioSystem::Sync(AudioSource& s, double timeRate) {
  const double rate = s.EffectivePitch() * timeRate;
  const float volume = s.mute ? 0.0f : std::clamp(s.volume, 0.0f, 1.0f);
  auto follow = [&](AudioSource::Voice& v, bool looping) {
    if (v.device == 0) {
      v.device = device_->Acquire();
      if (v.device == 0) return;  // out of voices: this one plays silently
      // Any serial other than the voice's own forces a start below. The start uses the current
      // position, so a voice that was silent for lack of a slot joins in where it should be by
      // now.
      v.deviceSerial = v.serial - 1;
    }
    // Taken only after Acquire, which may grow the vector and invalidate references into it.
    Device::Slot& slot = device_->slots[v.device - 1];
    const ALuint src = slot.source;
    const bool start = v.deviceSerial != v.serial;
    if (start) {
      // OpenAL rejects a buffer change on a playing source, so it is stopped first.
      alSourceStop(src);
      slot.buffer = device_->BufferFor(v.clip);
      alSourcei(src, AL_BUFFER, static_cast<ALint>(slot.buffer));
      alSourcef(src, AL_SEC_OFFSET, static_cast<ALfloat>(v.position));
      v.deviceSerial = v.serial;
    }
    alSourcei(src, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
    alSourcef(src, AL_GAIN, volume * v.volumeScale);
    // AL_PITCH must be positive, so a time scale of 0 is shown as a pause instead. Pitch 1 at time
    // scale 0.5 gives a rate of 0.5.
    const bool hold = v.paused || rate <= 0;
    if (rate > 0) alSourcef(src, AL_PITCH, static_cast<ALfloat>(std::clamp(rate, 0.01, 10.0)));
    // A held voice is started too and paused just below, so that the later resume finds it in
    // AL_PAUSED. A source that has stopped by itself matches neither branch and is not restarted.
    if (start) alSourcePlay(src);
    ALint state = AL_STOPPED;
    alGetSourcei(src, AL_SOURCE_STATE, &state);
    if (hold) {
      if (state == AL_PLAYING) alSourcePause(src);
    } else if (state == AL_PAUSED) {
      alSourcePlay(src);
    }
  };
  if (s.playing_) follow(s.main_, s.loop);
  for (AudioSource::Voice& v : s.oneShots_) follow(v, false);
}

void AudioSystem::ReleaseVoice(uint32_t id, bool cutNow) {
  if (device_) device_->Release(id, cutNow);
}

void AudioSystem::NotifyPlay(const AudioSource& s, const AudioClip& clip, bool oneShot) {
  // Calling an empty std::function would throw, so having no listener is checked for.
  if (listener_) listener_(s, clip, oneShot);
}

}  // namespace engine
