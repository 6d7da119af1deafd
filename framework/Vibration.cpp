#include "framework/Vibration.hpp"

#include <string>

#include "framework/AudioSwitch.hpp"

namespace Quib {

namespace {
// Built with the program: a key this long does not fit a short string, and the first read comes
// in the middle of a race.
const std::string kKey = "states.vibration";
bool loaded = false;
}  // namespace

Vibration::State Vibration::state = Vibration::State::ENABLE;

Vibration::State Vibration::GetState() { return detail::LoadedSwitch(kKey, loaded, state); }

void Vibration::Reload() { loaded = false; }

Vibration::State Vibration::ChangeState() {
  state = GetState() == State::DISABLE ? State::ENABLE : State::DISABLE;
  detail::StoreSwitch(kKey, static_cast<int>(state));
  return state;
}

}  // namespace Quib
