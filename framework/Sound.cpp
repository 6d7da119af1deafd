#include "framework/Sound.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Transform.hpp"
#include "framework/AudioSwitch.hpp"
#include "framework/Node.hpp"

namespace Quib {

namespace {
constexpr const char* kKey = "states.sound";
bool loaded = false;
}  // namespace

Sound::State Sound::state = Sound::State::ENABLE;

Sound::State Sound::GetState() {
  if (!loaded) {
    state = static_cast<State>(detail::LoadSwitch(kKey));
    loaded = true;
  }
  return state;
}

void Sound::Reload() { loaded = false; }

void Sound::Play(engine::AudioSource* source, double volume, double pitch) {
  if (!source || GetState() != State::ENABLE) return;
  source->volume = float(volume);
  source->pitch = float(pitch);
  source->Play();
}

void Sound::Play(Node* parent, engine::AudioSource* source) {
  if (!source || GetState() != State::ENABLE) return;
  if (parent) source->transform().SetPosition(parent->transform().position());
  source->Play();
}

void Sound::Stop(engine::AudioSource* source) {
  if (source) source->Stop();
}

Sound::State Sound::ChangeState() {
  if (GetState() == State::DISABLE) {
    state = State::ENABLE;
    detail::ResumeAllowedSources();
  } else {
    state = State::DISABLE;
    detail::PauseAllSources();
  }
  detail::StoreSwitch(kKey, static_cast<int>(state));
  return state;
}

}  // namespace Quib
