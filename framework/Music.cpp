#include "framework/Music.hpp"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Transform.hpp"
#include "framework/AudioSwitch.hpp"
#include "framework/Node.hpp"

namespace Quib {

namespace {
constexpr const char* kKey = "states.music";
bool loaded = false;

// Sources played as music; weak, so a deleted source simply drops out.
std::vector<engine::Ref<engine::AudioSource>>& MusicSources() {
  static std::vector<engine::Ref<engine::AudioSource>> sources;
  return sources;
}

void Remember(engine::AudioSource* source) {
  auto& sources = MusicSources();
  std::erase_if(sources, [](const engine::Ref<engine::AudioSource>& r) { return !r; });
  if (std::none_of(sources.begin(), sources.end(), [source](const auto& r) { return r.get() == source; }))
    sources.emplace_back(source);
}
}  // namespace

Music::State Music::state = Music::State::ENABLE;

Music::State Music::GetState() {
  if (!loaded) {
    state = static_cast<State>(detail::LoadSwitch(kKey));
    loaded = true;
  }
  return state;
}

void Music::Reload() { loaded = false; }

bool Music::IsMusic(const engine::AudioSource* source) {
  if (!source) return false;
  const auto& sources = MusicSources();
  return std::any_of(sources.begin(), sources.end(), [source](const auto& r) { return r.get() == source; });
}

void Music::Play(engine::AudioSource* source, double volume, double pitch) {
  if (!source) return;
  Remember(source);
  if (GetState() != State::ENABLE) return;
  source->volume = float(volume);
  source->pitch = float(pitch);
  source->Play();
}

void Music::Play(Node* parent, engine::AudioSource* source) {
  if (!source) return;
  Remember(source);
  if (GetState() != State::ENABLE) return;
  if (parent) source->transform().SetPosition(parent->transform().position());
  source->Play();
}

void Music::Stop(engine::AudioSource* source) {
  if (source) source->Stop();
}

Music::State Music::ChangeState() {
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
