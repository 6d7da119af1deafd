/*
 * Keeps the playback state of one main voice and a list of one-shots, and tells the current
 * AudioSystem when a sound starts or a device voice is to be released. Without a system the state
 * changes still happen and only the notifications are skipped. A voice's device number is lost
 * with the voice, so it is released before the voice is dropped.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"

namespace engine {

namespace {

// Without an audio system nothing ends one-shots; this keeps a source from growing forever.
constexpr size_t kMaxOneShots = 16;

// Created on first use, so a source constructed during static initialization already finds the
// list.
std::vector<AudioSource*>& Registry() {
  static std::vector<AudioSource*> all;
  return all;
}

}  // namespace

AudioSource::AudioSource(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) { Registry().push_back(this); }

AudioSource::~AudioSource() {
  ReleaseDevice(main_, true);
  for (Voice& v : oneShots_) ReleaseDevice(v, true);
  auto& all = Registry();
  // remove keeps the remaining sources in creation order.
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<AudioSource*>& AudioSource::All() { return Registry(); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  // Setting the same clip again neither interrupts it nor rewinds it.
  if (clip == clip_) return;
  if (playing_) {
    ReleaseDevice(main_, true);
    playing_ = false;
    main_ = Voice{};
  }
  main_.position = 0;
  clip_ = std::move(clip);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Debug("audio: Play on the inactive source of '", gameObject().name(), "' ignored");
    return;
  }
  if (!clip_) return;
  // Resuming leaves position and serial alone and sends no new notification.
  if (playing_ && main_.paused) {
    main_.paused = false;
    return;
  }
  // A stopped source keeps its position: SetTime(2) and then Play starts at 2 seconds, while Play
  // during playback goes back to 0.
  if (playing_) main_.position = 0;
  main_.clip = clip_;
  main_.paused = false;
  ++main_.serial;
  playing_ = true;
  if (AudioSystem* sys = AudioSystem::Current()) sys->NotifyPlay(*this, *clip_, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!isActiveAndEnabled()) {
    Log::Debug("audio: PlayOneShot on the inactive source of '", gameObject().name(), "' ignored");
    return;
  }
  if (!clip) clip = clip_;
  if (!clip) return;
  // New one-shots go to the back, so the front is the oldest; a 17th sound cuts that one off.
  if (oneShots_.size() >= kMaxOneShots) {
    ReleaseDevice(oneShots_.front(), true);
    oneShots_.erase(oneShots_.begin());
  }
  Voice v;
  // Copied rather than moved, because NotifyPlay below still dereferences clip.
  v.clip = clip;
  v.volumeScale = std::max(0.0f, volumeScale);
  v.serial = 1;
  oneShots_.push_back(std::move(v));
  if (AudioSystem* sys = AudioSystem::Current()) sys->NotifyPlay(*this, *clip, true);
}

void AudioSource::Pause() {
  // Marks only the voices present now; a one-shot started afterwards is not paused, so isPlaying
  // and isPaused can both be true.
  if (playing_) main_.paused = true;
  for (Voice& v : oneShots_) v.paused = true;
}

void AudioSource::UnPause() {
  main_.paused = false;
  for (Voice& v : oneShots_) v.paused = false;
}

void AudioSource::Stop() {
  ReleaseDevice(main_, true);
  playing_ = false;
  main_.paused = false;
  main_.position = 0;
  for (Voice& v : oneShots_) ReleaseDevice(v, true);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  if (playing_ && !main_.paused) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return !v.paused; });
}

bool AudioSource::isPaused() const {
  if (playing_ && main_.paused) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return v.paused; });
}

void AudioSource::SetTime(double seconds) {
  const double length = clip_ ? clip_->length() : 0.0;
  double t = std::isfinite(seconds) ? std::max(0.0, seconds) : 0.0;
  // For a 3 second clip, 2.5 is kept while 3 or 10 becomes 0. Without a clip the length is 0, so
  // every time becomes 0.
  if (t >= length) t = 0;
  main_.position = t;
  if (playing_) ++main_.serial;
}

float AudioSource::EffectivePitch() const {
  if (!(pitch > 0)) return 0.0f;  // also NaN
  return std::min(pitch, 3.0f);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::ReleaseDevice(Voice& v, bool cutNow) {
  // Zero means no device voice, which makes a repeated release harmless, such as Stop followed by
  // the destructor.
  if (v.device == 0) return;
  if (AudioSystem* sys = AudioSystem::Current()) sys->ReleaseVoice(v.device, cutNow);
  v.device = 0;
}

}  // namespace engine
