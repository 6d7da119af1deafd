/*
 * Plays music sources only while the music switch is on, and keeps a list of the sources that
 * count as music. The switch value lives in `state`, with `loaded` telling the shared audio
 * helpers whether it has been read; Stop ignores the switch.
 */
#include "framework/Music.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "framework/AudioSwitch.hpp"

namespace Quib {

namespace {
// A string built once: every play reads the switch through it.
const std::string kKey = "states.music";
bool loaded = false;

// Sources played as music; weak, so a deleted source simply drops out.
std::vector<engine::Ref<engine::AudioSource>>& MusicSources() {
  // A function-local static is built on the first call, so the list is ready however early that
  // call comes.
  static std::vector<engine::Ref<engine::AudioSource>> sources;
  return sources;
}

void Remember(engine::AudioSource* source) {
  auto& sources = MusicSources();
  // Dropping dead references first keeps the list from growing over time; the search after it
  // keeps each live source listed once.
  std::erase_if(sources, [](const engine::Ref<engine::AudioSource>& r) { return !r; });
  if (std::none_of(sources.begin(), sources.end(), [source](const auto& r) { return r.get() == source; }))
    sources.emplace_back(source);
}
}  // namespace

Music::State Music::state = Music::State::ENABLE;

Music::State Music::GetState() { return detail::LoadedSwitch(kKey, loaded, state); }

void Music::Reload() { loaded = false; }

bool Music::IsMusic(const engine::AudioSource* source) {
  if (!source) return false;
  const auto& sources = MusicSources();
  return std::any_of(sources.begin(), sources.end(), [source](const auto& r) { return r.get() == source; });
}

void Music::Play(engine::AudioSource* source, double volume, double pitch) {
  if (!source) return;
  // Remembered before the switch is tested, so a source requested while music is off still counts
  // for IsMusic.
  Remember(source);
  if (GetState() == State::ENABLE) detail::PlayWith(*source, volume, pitch);
}

void Music::Play(Node* parent, engine::AudioSource* source) {
  if (!source) return;
  Remember(source);
  if (GetState() == State::ENABLE) detail::PlayAt(parent, *source);
}

void Music::Stop(engine::AudioSource* source) {
  if (source) source->Stop();
}

Music::State Music::ChangeState() { return detail::FlipAudioSwitch(kKey, loaded, state); }

}  // namespace Quib
