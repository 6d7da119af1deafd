#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Module.hpp"

namespace engine {

class Engine;

/// The portrait screen the game is laid out for; the window is scaled and letter-boxed onto it.
constexpr float kVirtualWidth = 1080.0f;
constexpr float kVirtualHeight = 1920.0f;

enum class PointerAction { Down, Move, Up };

/// One pointer event; position in virtual-screen pixels, origin bottom left.
struct PointerEvent {
  PointerAction action = PointerAction::Down;
  Vec2 position{0, 0};
};

/// A pointer event due at a given frame (Time::frameCount).
struct ScriptedPointerEvent {
  int64_t frame = 0;
  PointerEvent event;
};

/// Parses scripted input, one event a line: `FRAME down|move|up|tap X Y`; `tap` is a down at
/// FRAME and an up at FRAME+1; `#` starts a comment. Throws std::runtime_error naming
/// `sourceName` and the line number on a bad line. Events come back sorted by frame.
std::vector<ScriptedPointerEvent> ParseInputScript(std::istream& in, const std::string& sourceName);
/// The same from a file; an unreadable file is an error too.
std::vector<ScriptedPointerEvent> LoadInputScript(const std::string& path);

/// Pointer input as the game reads it: one finger (the mouse acts as one), delivered per frame.
/// Events pushed during frame N show in frame N+1's events(); scripted events due at frame F
/// show in the events() of the frame whose frameCount is F.
class Input : public Module {
 public:
  static constexpr int kOrder = 0;
  Input();
  ~Input() override;

  /// Adds a new Input to the engine and returns it.
  static Input* Install(Engine& engine);
  /// The current Input; Get() requires one.
  static Input& Get();
  static Input* TryGet();

  /// Queues an event for the next frame.
  void Push(PointerAction action, Vec2 position);
  void Push(const PointerEvent& e) { Push(e.action, e.position); }
  /// Adds events that are injected when frameCount reaches their frame (kept in frame order).
  void AddScripted(const std::vector<ScriptedPointerEvent>& events);
  void AddScripted(int64_t frame, PointerAction action, Vec2 position);
  /// Scripted events not yet injected.
  size_t scriptedPending() const { return script_.size() - scriptNext_; }

  /// This frame's events, in order.
  const std::vector<PointerEvent>& events() const { return current_; }
  /// Whether the finger is down after this frame's events.
  bool pointerHeld() const { return held_; }
  /// Last known position (of the last delivered event), virtual pixels.
  Vec2 pointerPosition() const { return position_; }

  void OnFrameBegin() override;

 private:
  void Deliver(const PointerEvent& e);

  std::vector<PointerEvent> pending_;
  std::vector<PointerEvent> current_;
  std::vector<ScriptedPointerEvent> script_;
  size_t scriptNext_ = 0;
  bool held_ = false;
  Vec2 position_{0, 0};
};

}  // namespace engine
