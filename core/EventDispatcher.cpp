/*
 * Delivers events to their handlers during the Dispatch call itself, using pooled records.
 * Dispatch takes a free record, fills it and hands it to DispatchEvent, which marks it in use
 * until the handlers are done, so a handler that dispatches in turn gets a different record.
 */
#include "core/EventDispatcher.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"

namespace Quib::Application {

void EventDispatcher::AddEventListener(EventId id, const EventHandler& handler) {
  if (!Valid(id) || !handler) return;
  auto& slot = handlers_[static_cast<size_t>(id)];
  // A slot's first use puts a do-nothing handler in front, so handlerCount gives 2 after one real
  // handler is added.
  if (slot.empty()) {
    slot.emplace_back([](GameEvent&) {});
  } else {
    auto last = std::find(slot.rbegin(), slot.rend(), handler);
    // The base of a reverse iterator points one element past it; stepping on by one first makes
    // base() name the match itself.
    if (last != slot.rend()) slot.erase(std::next(last).base());
  }
  slot.push_back(handler);
}

void EventDispatcher::Dispatch(EventId id, std::shared_ptr<EventData> data) {
  GameEvent& record = TakeEvent();
  record.id = id;
  record.data = std::move(data);
  DispatchEvent(record);
}

// A payload left from an earlier use of the record must not reach these handlers.
void EventDispatcher::Dispatch(EventId id) { Dispatch(id, nullptr); }

bool EventDispatcher::HasListener(EventId id) const {
  return Valid(id) && !handlers_[static_cast<size_t>(id)].empty();
}

size_t EventDispatcher::handlerCount(EventId id) const {
  return Valid(id) ? handlers_[static_cast<size_t>(id)].size() : 0;
}

GameEvent& EventDispatcher::TakeEvent() {
  for (auto& e : eventPool_)
    if (!e->inUse) return *e;
  // Records are held by pointer, so a reference to one stays valid when the pool grows during a
  // nested dispatch.
  eventPool_.push_back(std::make_unique<GameEvent>());
  return *eventPool_.back();
}

void EventDispatcher::DispatchEvent(GameEvent& record) {
  record.inUse = true;
  if (Valid(record.id)) {
    // The call order is fixed when the dispatch starts, as handlers may add handlers.
    std::vector<EventHandler> slot = handlers_[static_cast<size_t>(record.id)];
    try {
      for (const auto& h : slot) h(record);
    } catch (const std::exception& e) {
      engine::Log::Debug("event handler failed: ", e.what());
    } catch (...) {
      engine::Log::Debug("event handler failed");
    }
  }
  record.Release();
}

}  // namespace Quib::Application
