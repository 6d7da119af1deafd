#pragma once
// What Sound and Music share: their stored switch, the pause / resume of every source, and
// the way a source is started once the switch allows it.
#include <string>

namespace engine {
class AudioSource;
}

namespace Quib {
class Node;
}

namespace Quib::detail {

/// The stored switch (0 = on) under `key`.
int LoadSwitch(const std::string& key);
/// Stores the switch and flushes the store.
void StoreSwitch(const std::string& key, int state);
/// Pauses every source that exists, active or not.
void PauseAllSources();
/// Resumes every paused source whose own switch is on: music needs music on, the rest sound.
void ResumeAllowedSources();

/// `state`, read from the store under `key` on the first call only (`loaded` remembers it).
template <class State>
State LoadedSwitch(const std::string& key, bool& loaded, State& state) {
  if (!loaded) {
    state = static_cast<State>(LoadSwitch(key));
    loaded = true;
  }
  return state;
}

/// Flips a sound or music switch: off pauses every source, on resumes the sources the
/// switches allow (the new state is set first, so the resume sees it); stores and flushes it.
template <class State>
State FlipAudioSwitch(const std::string& key, bool& loaded, State& state) {
  const bool on = LoadedSwitch(key, loaded, state) == State::DISABLE;
  state = on ? State::ENABLE : State::DISABLE;
  if (on)
    ResumeAllowedSources();
  else
    PauseAllSources();
  StoreSwitch(key, static_cast<int>(state));
  return state;
}

/// Sets volume and pitch, then plays.
void PlayWith(engine::AudioSource& source, double volume, double pitch);
/// Moves the source to the world position of `parent` (when there is one), then plays.
void PlayAt(Node* parent, engine::AudioSource& source);

}  // namespace Quib::detail
