/*
 * Builds an engine with its modules and stored settings, runs it frame by frame, and logs what
 * changed. Pointer calls only queue events, so the game sees them when Step runs the next frame.
 * State changes reach one log by two paths: a listener on the hub, and a comparison after each
 * frame with the last state seen. Both paths keep seen_ up to date, so that neither repeats the
 * other's entry. Sounds are found the same way, by comparing each audio source with what was noted
 * at the last look.
 */
#include "tests/support/GameHarness.hpp"

#include <algorithm>

#include "content/GameScene.hpp"
#include "core/Controller.hpp"
#include "engine/anim/AnimSystem.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Engine.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/platform/AdNetwork.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "engine/platform/WallClock.hpp"
#include "engine/tween/TweenModule.hpp"
#include "engine/ui/UiSystem.hpp"
#include "framework/Music.hpp"
#include "framework/Sound.hpp"
#include "framework/Vibration.hpp"

namespace Quib::Application::Testing {

GameHarness::GameHarness(GameOptions options) {
  clock_ = std::make_unique<engine::FakeWallClock>(options.clock, options.utcOffset);
  prefs_ = std::make_unique<engine::PreferenceStore>();
  // The store is filled before the Reload calls and the scene load below, so both start from these
  // values.
  for (const auto& [key, value] : options.storedInts) prefs_->SetInt(key, value);
  for (const auto& [key, value] : options.storedStrings) prefs_->SetString(key, value);
  engine_ = std::make_unique<engine::Engine>(options.seed);
  engine::Input::Install(*engine_);
  engine::UiSystem::Install(*engine_);
  engine::PhysicsWorld::Install(*engine_);
  engine::TweenModule::Install(*engine_);
  engine::AnimSystem::Install(*engine_);
  engine::AudioSystem::Install(*engine_);
  analytics_ = std::make_unique<engine::Analytics>();
  engine::AdNetworkConfig ads;
  // Text that ParseAdMode does not know runs as Fill instead of stopping the test.
  ads.mode = engine::ParseAdMode(options.ads).value_or(engine::AdMode::Fill);
  engine::AdNetwork::Install(*engine_, ads);
  // The switches are read once per process; this run has a store of its own.
  Quib::Sound::Reload();
  Quib::Music::Reload();
  Quib::Vibration::Reload();
  if (options.load) Load();
}

GameHarness::~GameHarness() {
  // The engine goes first, while the analytics, store and clock still exist. Left to member order,
  // analytics_ would go before it, being declared later.
  engine_.reset();
  analytics_.reset();
}

std::string GameHarness::Load() {
  loadErrors_ = Content::RegisterScenes(*engine_);
  if (Controller* h = hub()) {
    h->stateListeners.push_back([this](GameState from, GameState to) {
      // Moving seen_ along with the entry keeps Observe from logging the same change again as a
      // direct one.
      changes_.push_back({frame(), from, to, false});
      seen_ = to;
    });
    // Changes made while the scenes were registering are not logged; the comparison starts from
    // the state they left.
    seen_ = h->state;
  }
  return loadErrors_;
}

engine::Analytics& GameHarness::analytics() { return *analytics_; }
const std::vector<engine::AnalyticsEvent>& GameHarness::events() { return analytics().events(); }

Controller* GameHarness::hub() const { return Controller::Instance(); }

GameState GameHarness::state() const {
  Controller* h = hub();
  return h ? h->state : GameState::NONE;
}

int64_t GameHarness::frame() const { return engine_->time().frameCount; }

void GameHarness::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    engine_->Frame(1.0 / 60.0);
    Observe();
  }
}

bool GameHarness::StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    // A frame runs before the first check, so a condition that already holds still costs one
    // frame, and a maxFrames of 0 returns false.
    Step();
    if (done()) return true;
  }
  return false;
}

void GameHarness::Observe() {
  // The race end writes the state directly: only a look after the frame sees it.
  if (Controller* h = hub(); h && h->state != seen_) {
    // Two direct writes within one frame show as a single change, from the last state seen to the
    // final one.
    changes_.push_back({frame(), seen_, h->state, true});
    seen_ = h->state;
  }
  WatchSounds();
}

void GameHarness::WatchSounds() {
  for (const engine::AudioSource* s : engine::AudioSource::All()) {
    auto it = std::find_if(sources_.begin(), sources_.end(), [s](const SourceState& k) { return k.source == s; });
    if (it == sources_.end()) {
      // A new source is noted as silent with no one-shots, so one that already plays at its first
      // look counts as started.
      sources_.push_back({s, false, 0});
      it = sources_.end() - 1;
    }
    const bool playing = s->isPlaying();
    const int oneShots = s->oneShotCount();
    // A one-shot count going from 2 to 5 between looks gives one entry, not three.
    const bool started = (playing && !it->playing) || oneShots > it->oneShots;
    if (started) sounds_.push_back({frame(), s->clip() ? s->clip()->name() : std::string()});
    it->playing = playing;
    it->oneShots = oneShots;
  }
}

std::vector<GameState> GameHarness::statesEntered() const {
  std::vector<GameState> out;
  for (const auto& c : changes_) out.push_back(c.to);
  return out;
}

void GameHarness::Press(engine::Vec2 at) { engine::Input::Get().Push(engine::PointerAction::Down, at); }
void GameHarness::MoveTo(engine::Vec2 at) { engine::Input::Get().Push(engine::PointerAction::Move, at); }
void GameHarness::Release(engine::Vec2 at) { engine::Input::Get().Push(engine::PointerAction::Up, at); }

void GameHarness::Tap(engine::Vec2 at) {
  Press(at);
  Step();
  Release(at);
  Step();
}

void GameHarness::Drag(engine::Vec2 from, engine::Vec2 to, int frames) {
  Press(from);
  Step();
  for (int i = 1; i <= frames; ++i) {
    // Counting from 1 makes the last move land exactly on `to`: with 4 frames, t is 0.25, 0.5,
    // 0.75 and 1. The whole drag takes frames + 2 frames.
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    MoveTo(from + (to - from) * t);
    Step();
  }
  Release(to);
  Step();
}

}  // namespace Quib::Application::Testing
