#pragma once
// What Sound and Music share: their stored switch and the pause / resume of every source.
#include <string>

namespace engine {
class AudioSource;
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

}  // namespace Quib::detail
