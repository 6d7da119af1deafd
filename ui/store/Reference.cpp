#include "ui/store/Reference.hpp"

#include <algorithm>

#include "core/Controller.hpp"
#include "framework/Storage.hpp"
#include "ui/Localization.hpp"
#include "ui/screens/Store.hpp"

namespace Quib::Application::UI::Store {

std::string Reference::Key(const char* name) const {
  return "store.element." + std::to_string(Index) + "." + name;
}

void Reference::UpdateAttributes() {
  life = level + 1;
  attr = Localization::Instance().Get("LIFE") + std::to_string(life);
  updatePrice = (category == BallCategory::EPIC ? kEpicPrice : kPrice) * (level + 1);
}

void Reference::Load() {
  const int stored = int(Storage::GetInt(Key("state"), 0));
  // The store clamps to the ball's own top level once it knows it; this bound only keeps a
  // damaged value from overflowing the price on the way.
  level = int(std::clamp<int64_t>(Storage::GetInt(Key("level"), 0), 0, kMaxStoredLevel));
  isNewBall = Storage::GetBool(Key("newball"), false);
  wordIndex = Index % 1000 - 1;
  // A state the game never writes (a damaged save) keeps the record's own default.
  if (stored > 0 && stored <= int(StoreItemState::LOCKED)) state = StoreItemState(stored);
  UpdateAttributes();
}

void Reference::Save(bool noFlush) {
  Storage::SetInt(Key("state"), int(state));
  Storage::SetInt(Key("level"), level);
  Storage::SetBool(Key("newball"), isNewBall);
  if (!noFlush) Storage::Save();
}

void Reference::SetState(StoreItemState newState, bool noFlush, std::vector<Reference>* list) {
  state = newState;
  if (state == StoreItemState::SELECTED && list) {
    for (Reference& other : *list)
      if (&other != this && other.state == StoreItemState::SELECTED) other.SetState(StoreItemState::NORMAL, true, list);
  }
  Save(noFlush);
}

void Reference::SetState(StoreItemState newState, bool noFlush) {
  std::vector<Reference>* list = nullptr;
  if (Controller* hub = Controller::Instance(); hub && hub->screens.store) list = &hub->screens.store->references;
  else if (Screens::Store* store = Screens::Store::GetInstance()) list = &store->references;
  SetState(newState, noFlush, list);
}

void Reference::Upgrade() {
  level = std::min(level + 1, maxLevel - 1);
  UpdateAttributes();
  Save(false);
}

}  // namespace Quib::Application::UI::Store
