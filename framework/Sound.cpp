/*
 * Gates sound effects behind a stored on/off switch, passing the same key, loaded flag and state
 * to the shared audio helpers.
 */
#include "framework/Sound.hpp"

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "framework/AudioSwitch.hpp"

namespace Quib {

namespace {
// A string built once: every play reads the switch through it.
const std::string kKey = "states.sound";
bool loaded = false;
}  // namespace

Sound::State Sound::state = Sound::State::ENABLE;

Sound::State Sound::GetState() { return detail::LoadedSwitch(kKey, loaded, state); }

// Leaves state untouched; only the next GetState refreshes it.
void Sound::Reload() { loaded = false; }

void Sound::Play(engine::AudioSource* source, double volume, double pitch) {
  // The source is tested first, so a null one never triggers loading the switch.
  if (source && GetState() == State::ENABLE) detail::PlayWith(*source, volume, pitch);
}

void Sound::Play(Node* parent, engine::AudioSource* source) {
  if (source && GetState() == State::ENABLE) detail::PlayAt(parent, *source);
}

void Sound::Stop(engine::AudioSource* source) {
  // Ignores the switch, so a source can be stopped while sound is off.
  if (source) source->Stop();
}

Sound::State Sound::ChangeState() { return detail::FlipAudioSwitch(kKey, loaded, state); }

}  // namespace Quib
