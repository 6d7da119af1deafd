/*
 * Holds the plumbing behind the sound and music switches: reading and writing the stored state,
 * pausing or resuming the sources, and starting one of them.
 */
#include "framework/AudioSwitch.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "framework/Music.hpp"
#include "framework/Node.hpp"
#include "framework/Sound.hpp"
#include "framework/Storage.hpp"

namespace Quib::detail {

// A missing key reads as 0 and other values than 1 also become 0, so the cast to State in
// LoadedSwitch sees only 0 or 1.
int LoadSwitch(const std::string& key) { return Storage::GetInt(key, 0) == 1 ? 1 : 0; }

void StoreSwitch(const std::string& key, int state) {
  Storage::SetInt(key, state);
  Storage::Save();
}

void PauseAllSources() {
  for (engine::AudioSource* source : engine::AudioSource::All())
    if (source) source->Pause();
}

void ResumeAllowedSources() {
  // Both switches are read because flipping one on must not wake sources that the other still
  // keeps silent.
  const bool soundOn = Sound::GetState() == Sound::State::ENABLE;
  const bool musicOn = Music::GetState() == Music::State::ENABLE;
  for (engine::AudioSource* source : engine::AudioSource::All()) {
    if (!source) continue;
    if (Music::IsMusic(source) ? musicOn : soundOn) source->UnPause();
  }
}

void PlayWith(engine::AudioSource& source, double volume, double pitch) {
  source.volume = float(volume);
  source.pitch = float(pitch);
  source.Play();
}

void PlayAt(Node* parent, engine::AudioSource& source) {
  if (parent) source.transform().SetPosition(parent->transform().position());
  source.Play();
}

}  // namespace Quib::detail
