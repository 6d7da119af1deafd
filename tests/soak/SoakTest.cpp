// A hundred races in one session of the game, headless, as a restless player would run them:
// each race on a new seed, a finger that slides to random places at random moments, the revive
// offer taken, refused or left to run out, the result screen left through its home button.
// After every race the save file on disk must be whole, valid JSON that holds the race just
// run, and once the first races have grown the pools, later races grow them only now and then.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "content/GameScene.hpp"
#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/Race.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/RectTransform.hpp"
#include "engine/platform/AdNetwork.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "engine/platform/WallClock.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiSystem.hpp"
#include "framework/Button.hpp"
#include "framework/Pool.hpp"
#include "racers/Character.hpp"
#include "ui/popups/NewBall.hpp"
#include "ui/screens/Finish.hpp"
#include "ui/screens/Revive.hpp"

namespace Quib::Application {
namespace {

namespace fs = std::filesystem;

constexpr int kRaces = 100;
/// Races that may grow the pools freely.
constexpr int kGrowingRaces = 30;
/// A pool grows when more of its kind are out at once than ever before (more balls crashing
/// together in front of the camera, more racers laid ahead). Past the first races such a record
/// is rare (about one in the remaining seventy races for any one pool), while a pool that loses
/// what it hands out grows race after race.
constexpr int kLaterGrowths = 3;
constexpr int kFps = 60;
/// Stored levels the races cycle through (16, 30 and 56 rivals); a fresh player starts at 0.
constexpr std::array<int, 3> kLevels{0, 7, 20};

class Soak : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/ballrace-soak-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
    prefsPath_ = dir_ + "/prefs.json";
    clock_ = std::make_unique<engine::FakeWallClock>(1'700'000'000);
    engine::RuntimeOptions options;
    options.headless = true;
    options.seed = 1;
    options.prefsPath = prefsPath_;
    rt_ = std::make_unique<engine::Runtime>(options);
    ASSERT_EQ(Content::RegisterScenes(rt_->engine()), "");
    hub_ = Controller::Instance();
    ASSERT_NE(hub_, nullptr);
  }

  void TearDown() override {
    rt_.reset();
    clock_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) rt_->Step();
  }

  bool StepUntil(GameState state, int maxFrames) {
    for (int i = 0; i < maxFrames && hub_->state != state; ++i) Step();
    return hub_->state == state;
  }

  static engine::Vec2 CentreOf(const Quib::Entities::Button* button) {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&button->transform());
    return rect ? engine::CanvasBounds(*rect).center() : engine::Vec2(engine::kVirtualWidth / 2, 960);
  }

  void Tap(engine::Vec2 at) {
    engine::Input::Get().Push(engine::PointerAction::Down, at);
    Step();
    engine::Input::Get().Push(engine::PointerAction::Up, at);
    Step();
  }

  /// Clones of every pool of the race, by pool name.
  std::map<std::string, int> PoolClones() {
    std::map<std::string, int> clones;
    for (auto& [name, slot] : hub_->elements.Fields())
      if (*slot) clones[name] = (*slot)->parameters.capacity;
    return clones;
  }

  /// The pools that grew in more than `allowed` races after race `from`, with the races they grew in.
  static std::string Growth(const std::vector<std::map<std::string, int>>& clones, size_t from, int allowed) {
    std::map<std::string, std::string> grown;
    std::map<std::string, int> times;
    for (size_t race = from + 1; race < clones.size(); ++race)
      for (const auto& [name, n] : clones[race]) {
        const int was = clones[race - 1].count(name) ? clones[race - 1].at(name) : 0;
        if (n <= was) continue;
        ++times[name];
        grown[name] += " race " + std::to_string(race) + ": " + std::to_string(was) + " -> " + std::to_string(n);
      }
    std::string out;
    for (const auto& [name, count] : times)
      if (count > allowed) out += "  " + name + ":" + grown[name] + "\n";
    return out;
  }

  /// At the menu (part of) the field waits on the start line and the first stretch of road
  /// lies ahead with what is laid on it; every other pooled object (effects, obstacles, coins)
  /// is back in its pool. Returns what is still out, or empty.
  std::string OutAtTheMenu() {
    std::string out;
    for (auto& [name, slot] : hub_->elements.Fields()) {
      if (!*slot) continue;
      const int live = (*slot)->parameters.count;
      if (name == "bot" || name == "ball.info" || name == "ball.trail") {
        // The player's own trail comes from the same pool.
        if (live > hub_->race->count + 1)
          out += " " + name + " " + std::to_string(live) + " for a field of " + std::to_string(hub_->race->count);
      } else if (name != "plane.current" && name != "decoration" && name != "events" && live > 0) {
        out += " " + name + " " + std::to_string(live);
      }
    }
    return out;
  }

  /// The save file as it is on disk: parsed, or a failure naming what is wrong with it.
  ::testing::AssertionResult SaveFileHolds(int games) {
    std::ifstream in(prefsPath_);
    if (!in) return ::testing::AssertionFailure() << "no save file at " << prefsPath_;
    std::stringstream text;
    text << in.rdbuf();
    const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) return ::testing::AssertionFailure() << "the save file is not JSON:\n" << text.str();
    if (!doc.is_object() || doc.value("version", 0) != 1 || !doc.contains("int") || !doc["int"].is_object())
      return ::testing::AssertionFailure() << "the save file lacks its version or its int section:\n" << text.str();
    const auto& ints = doc["int"];
    const std::string key = Counter::Key("games");
    if (!ints.contains(key) || ints[key] != games)
      return ::testing::AssertionFailure() << key << " is " << (ints.contains(key) ? ints[key].dump() : "absent")
                                           << ", expected " << games;
    for (const char* name : {"currency", "track.current"}) {
      const std::string k = Counter::Key(name);
      if (ints.contains(k) && (!ints[k].is_number_integer() || ints[k].get<int64_t>() < 0))
        return ::testing::AssertionFailure() << k << " is " << ints[k].dump();
    }
    if (fs::exists(prefsPath_ + ".tmp")) return ::testing::AssertionFailure() << "a temporary save file was left";
    return ::testing::AssertionSuccess();
  }

  /// One race from the menu: play, random steering until the race ends, the revive offer taken,
  /// refused or left to run out, then home to a menu set for `nextLevel`. Returns a description
  /// of what went wrong, or empty.
  std::string Race(std::mt19937& rng, int nextLevel) {
    if (!StepUntil(GameState::MENU, 10 * kFps)) return "the menu did not come back";
    // A full-screen ad covers the menu until it ends; the player waits for it.
    for (int i = 0; i < 15 * kFps && engine::AdNetwork::Get().showing(); ++i) Step();
    if (engine::AdNetwork::Get().showing()) return "a full-screen ad never ended";
    Step(kFps / 2);
    Tap({engine::kVirtualWidth / 2, 1000});
    StepUntil(GameState::GAME, 5 * kFps);
    if (hub_->state != GameState::GAME)
      return std::string("the tap in the menu did not start a race; state ") + GameStateName(hub_->state);

    Character* ball = hub_->character;
    std::uniform_real_distribution<float> x(150, engine::kVirtualWidth - 150);
    std::uniform_int_distribution<int> hold(5, 45);
    bool pressed = false;
    int nextMove = 0;
    int revives = 0;
    for (int frame = 0; frame < 200 * kFps; ++frame) {
      const GameState s = hub_->state;
      if (s == GameState::FINISH) break;
      if (s == GameState::REVIVE) {
        if (pressed) engine::Input::Get().Push(engine::PointerAction::Up, {engine::kVirtualWidth / 2, 900});
        pressed = false;
        Screens::Revive* offer = hub_->screens.revive;
        if (!offer) return "the revive state has no screen";
        // Take the video now and then, close the offer sometimes, else let it run out.
        Step(std::uniform_int_distribution<int>(1, 60)(rng));
        const int choice = std::uniform_int_distribution<int>(0, 2)(rng);
        if (choice == 0 && revives < 2 && offer->buttons.action) {
          ++revives;
          Tap(CentreOf(offer->buttons.action));
        } else if (choice == 1 && offer->buttons.close) {
          Tap(CentreOf(offer->buttons.close));
        }
        for (int i = 0; i < 20 * kFps && hub_->state == GameState::REVIVE; ++i) Step();
        if (hub_->state == GameState::REVIVE) return "the revive offer never ended";
        continue;
      }
      if (s == GameState::GAME && ball->states.create && --nextMove <= 0) {
        const engine::Vec2 at{x(rng), 900};
        engine::Input::Get().Push(pressed ? engine::PointerAction::Move : engine::PointerAction::Down, at);
        pressed = true;
        nextMove = hold(rng);
        // Lift the finger now and then, as a player does.
        if (std::uniform_int_distribution<int>(0, 9)(rng) == 0) {
          Step();
          engine::Input::Get().Push(engine::PointerAction::Up, at);
          pressed = false;
        }
      }
      Step();
    }
    if (pressed) engine::Input::Get().Push(engine::PointerAction::Up, {engine::kVirtualWidth / 2, 900});
    if (hub_->state != GameState::FINISH) return std::string("the race did not end; state ") + GameStateName(hub_->state);

    // The result screen counts its coins up; then home, through the interstitial.
    Screens::Finish* result = hub_->screens.finish;
    if (!result || !result->buttons.home) return "the result screen has no home button";
    Step(3 * kFps);
    // The next race's level, so the field keeps to the sizes of the cycle whoever won.
    hub_->counter->values.track.current = nextLevel;
    rt_->prefs().SetInt(Counter::Key("track.current"), nextLevel);
    for (int attempt = 0; attempt < 10 && hub_->state == GameState::FINISH; ++attempt) {
      // A ball unlocked in the race shows its popup over the result: closed first.
      if (Popups::NewBall* popup = hub_->popups.newBall; popup && popup->gameObject().activeInHierarchy()) {
        for (Quib::Entities::Button* b : {popup->buttons.btnClose, popup->buttons.btnNothanks, popup->buttons.btnUse})
          if (b && b->gameObject().activeInHierarchy()) {
            Tap(CentreOf(b));
            break;
          }
        Step(kFps);
        continue;
      }
      Tap(CentreOf(result->buttons.home));
      Step(kFps);
    }
    if (hub_->state == GameState::FINISH) {
      const auto hit = engine::UiSystem::Get().Raycast(CentreOf(result->buttons.home));
      return std::string("home did not leave the result screen; under the finger: ") +
             (hit.graphic ? hit.graphic->gameObject().name() : std::string("nothing"));
    }
    if (!StepUntil(GameState::MENU, 15 * kFps))
      return std::string("home did not lead back to the menu; state ") + GameStateName(hub_->state);
    return "";
  }

  std::string dir_;
  std::string prefsPath_;
  std::unique_ptr<engine::FakeWallClock> clock_;
  std::unique_ptr<engine::Runtime> rt_;
  Controller* hub_ = nullptr;
};

/// How many races: BALLRACE_SOAK_RACES, else a hundred. The sanitizer build, ten times slower,
/// runs fewer in CI.
int Races() {
  const char* text = std::getenv("BALLRACE_SOAK_RACES");
  const int n = text ? std::atoi(text) : 0;
  return n > 0 ? n : kRaces;
}

TEST_F(Soak, AHundredRacesWithRandomSteering) {
  const int races = Races();
  std::vector<std::map<std::string, int>> clones;
  for (int race = 0; race < races; ++race) {
    const uint32_t seed = 1000u + static_cast<uint32_t>(race) * 7919u;
    rt_->engine().random().Seed(seed);
    std::mt19937 finger(seed);
    const int nextLevel = kLevels[static_cast<size_t>(race + 1) % kLevels.size()];
    const std::string failure = Race(finger, nextLevel);
    ASSERT_EQ(failure, "") << "race " << race << " (seed " << seed << ")";
    ASSERT_TRUE(SaveFileHolds(race + 1)) << "after race " << race << " (seed " << seed << ")";
    EXPECT_EQ(OutAtTheMenu(), "") << "still out of their pools after race " << race << " (seed " << seed << ")";
    clones.push_back(PoolClones());
    // A day passes now and then: the daily check-in and the timed offers come into play.
    if (race % 10 == 9) clock_->Advance(24 * 3600);
  }
  // Past the first races the pools mostly hand out what they already made (a short run says
  // nothing about that).
  if (races > 2 * kGrowingRaces) {
    EXPECT_EQ(Growth(clones, kGrowingRaces - 1, kLaterGrowths), "")
        << "pools that grew in more than " << kLaterGrowths << " races after race " << kGrowingRaces;
  }
}

}  // namespace
}  // namespace Quib::Application
