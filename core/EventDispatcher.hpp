#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.hpp"
#include "engine/core/Math.hpp"

namespace Quib::Application {

enum class EventId : int32_t {
  None = 0,
  InitMap = 1,
  ChangeCoin = 2,
  LevelUp = 3,
  MAX_Tag = 4,  // number of handler slots, not an event
};

/// Payload of an event; every field starts zero, false or empty.
struct EventData {
  int32_t intA = 0;
  int32_t intB = 0;
  int64_t longA = 0;
  int64_t longB = 0;
  std::string text;
  bool flag = false;
  float number = 0;
  engine::Color color{0, 0, 0, 0};
};

/// A reusable dispatch record owned by the dispatcher.
struct GameEvent {
  EventId id = EventId::None;
  std::shared_ptr<EventData> data;
  bool inUse = false;
  /// Frees the record; the payload stays attached until the record is taken again.
  void Release() {
    inUse = false;
    id = EventId::None;
  }
};

/// A handler with an identity: copies of one handler compare equal, so it can be re-added
/// (moved to the end of the call order) without being held twice.
class EventHandler {
 public:
  EventHandler() = default;
  explicit EventHandler(std::function<void(GameEvent&)> fn)
      : fn_(std::make_shared<std::function<void(GameEvent&)>>(std::move(fn))) {}
  void operator()(GameEvent& e) const {
    if (fn_ && *fn_) (*fn_)(e);
  }
  bool operator==(const EventHandler& o) const { return fn_ == o.fn_; }
  explicit operator bool() const { return fn_ != nullptr; }

 private:
  std::shared_ptr<std::function<void(GameEvent&)>> fn_;
};

/// Synchronous publish-subscribe with one handler slot per event id.
class EventDispatcher : public Singleton<EventDispatcher> {
 public:
  void AddEventListener(EventId id, const EventHandler& handler);
  /// Sends `data` to the handlers of `id`.
  void Dispatch(EventId id, std::shared_ptr<EventData> data);
  /// Sends an event without a payload.
  void Dispatch(EventId id);
  bool HasListener(EventId id) const;
  /// A free record from the pool (a new one when all are in use).
  GameEvent& TakeEvent();
  /// Runs the handlers of the record's id in order; a handler that throws ends the call of
  /// that slot, and the record is released either way.
  void DispatchEvent(GameEvent& record);

  size_t poolSize() const { return eventPool_.size(); }
  size_t handlerCount(EventId id) const;

 private:
  friend class Singleton<EventDispatcher>;
  EventDispatcher() = default;
  static bool Valid(EventId id) {
    return static_cast<int>(id) >= 0 && static_cast<int>(id) < static_cast<int>(EventId::MAX_Tag);
  }

  std::array<std::vector<EventHandler>, static_cast<size_t>(EventId::MAX_Tag)> handlers_;
  std::vector<std::unique_ptr<GameEvent>> eventPool_;
};

}  // namespace Quib::Application
