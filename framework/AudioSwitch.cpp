#include "framework/AudioSwitch.hpp"

#include "engine/audio/AudioSource.hpp"
#include "framework/Music.hpp"
#include "framework/Sound.hpp"
#include "framework/Storage.hpp"

namespace Quib::detail {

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
  const bool soundOn = Sound::GetState() == Sound::State::ENABLE;
  const bool musicOn = Music::GetState() == Music::State::ENABLE;
  for (engine::AudioSource* source : engine::AudioSource::All()) {
    if (!source) continue;
    if (Music::IsMusic(source) ? musicOn : soundOn) source->UnPause();
  }
}

}  // namespace Quib::detail
