#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameState.hpp"
#include "engine/core/Math.hpp"
#include "engine/platform/Analytics.hpp"

namespace engine {
class AudioSource;
class Engine;
class FakeWallClock;
class PreferenceStore;
}  // namespace engine

namespace Quib::Application {
class Controller;
}  // namespace Quib::Application

namespace Quib::Application::Testing {

/// How the game is started.
struct GameOptions {
  uint64_t seed = 1;
  /// The wall clock, seconds since 1970 UTC, and its fixed offset to local time.
  int64_t clock = 1'700'000'000;
  int64_t utcOffset = 0;
  /// Values in the store before the game starts.
  std::map<std::string, int64_t> storedInts;
  std::map<std::string, std::string> storedStrings;
  /// The ad stand-in: "fill", "nofill", "noreward" or "fail".
  std::string ads = "fill";
  /// Build the game scene at once (false: call Load yourself).
  bool load = true;
};

/// The real game, headless: its own engine with a seed, a fake wall clock, a memory preference
/// store and the frame loop's modules; taps and drags go in through engine::Input. It records
/// every state change (with the frame it happened in), the analytics events and the sounds
/// started. One harness exists at a time.
class GameHarness {
 public:
  explicit GameHarness(GameOptions options = {});
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  /// Registers and loads the scenes; returns the content errors (empty when valid).
  std::string Load();
  const std::string& loadErrors() const { return loadErrors_; }

  /// Runs frames of 1/60 s.
  void Step(int frames = 1);
  /// Runs frames until `done` holds (checked after each frame) or `maxFrames` ran.
  bool StepUntil(const std::function<bool()>& done, int maxFrames);

  // Pointer input, virtual-screen pixels (1080 x 1920, origin bottom left); each shows in the
  // next frame.
  void Press(engine::Vec2 at);
  void MoveTo(engine::Vec2 at);
  void Release(engine::Vec2 at);
  /// Press, one frame, release, one frame.
  void Tap(engine::Vec2 at);
  /// Press at `from`, `frames` moves in even steps to `to` (one frame each), release there.
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames);

  engine::Engine& engine() { return *engine_; }
  engine::PreferenceStore& prefs() { return *prefs_; }
  engine::FakeWallClock& clock() { return *clock_; }
  engine::Analytics& analytics();
  /// The hub (null before Load).
  Controller* hub() const;
  GameState state() const;
  int64_t frame() const;

  struct StateChange {
    int64_t frame = 0;
    GameState from = GameState::NONE;
    GameState to = GameState::NONE;
    /// Written straight into the hub's state (the race end) rather than through ChangeState.
    bool direct = false;
  };
  const std::vector<StateChange>& stateChanges() const { return changes_; }
  /// The states entered, in order.
  std::vector<GameState> statesEntered() const;
  const std::vector<engine::AnalyticsEvent>& events();

  struct SoundPlay {
    int64_t frame = 0;
    std::string clip;
  };
  const std::vector<SoundPlay>& sounds() const { return sounds_; }

 private:
  void Observe();
  void WatchSounds();

  std::unique_ptr<engine::FakeWallClock> clock_;
  std::unique_ptr<engine::PreferenceStore> prefs_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::Analytics> analytics_;
  std::string loadErrors_;
  std::vector<StateChange> changes_;
  GameState seen_ = GameState::NONE;
  struct SourceState {
    const engine::AudioSource* source;
    bool playing;
    int oneShots;
  };
  std::vector<SourceState> sources_;
  std::vector<SoundPlay> sounds_;
};

}  // namespace Quib::Application::Testing
