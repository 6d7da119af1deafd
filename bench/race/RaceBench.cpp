// The whole game headless, raced by a scripted finger: a tap on the menu, then a drag that
// keeps the ball in the freest lane it sees ahead. Runs a small, a middle and a large field
// (each level in a process of its own, so peak memory is that level's) and prints per-frame
// time, simulated seconds per wall second, heap allocations per frame once the race has run a
// second, peak pool sizes and peak memory.
//
//   race_bench                 levels 0, 20 and 60 (16, 56 and 136 rivals)
//   race_bench --level N       one level (stored level N, shown as N + 1)
//   race_bench --seed S        the game's random seed (default 1)
//   race_bench --alloc-trace   every distinct allocation stack after the first race second, counted
#include <execinfo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/support/AllocCounter.hpp"
#include "content/GameScene.hpp"
#include "core/Controller.hpp"
#include "core/Counter.hpp"
#include "core/Control.hpp"
#include "core/Race.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/PhysicsAllocator.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/platform/Input.hpp"
#include "engine/platform/PreferenceStore.hpp"
#include "engine/runtime/Runtime.hpp"
#include "framework/Pool.hpp"
#include "racers/Character.hpp"
#include "tests/support/RoadAhead.hpp"
#include "tests/support/SteeringFinger.hpp"
#include "ui/screens/Revive.hpp"

namespace {

using Quib::Application::Character;
using Quib::Application::Controller;
using Quib::Application::GameState;
using Quib::Application::Testing::RoadAhead;
using Quib::Application::Testing::SteeringFinger;

constexpr double kDt = 1.0 / 60.0;
constexpr int kFramesPerSecond = 60;
/// Longest race allowed: level 60 is 7800 m, about four minutes at race speed.
constexpr int kMaxRaceFrames = 60 * 60 * 8;

/// Keeps the ball in the lane with the longest free stretch ahead, as a player's finger would:
/// the finger goes down once and slides sideways. It reads the obstacle layer with overlap
/// boxes, in slices ahead of the ball, and when every lane is shut it heads for a jump ramp.
class Driver {
 public:
  void Begin(const Character& ball) {
    lane_ = ball.transform().position().x;
    finger_.Down(lane_);
  }

  void Steer(const Character& ball, float scale) {
    if (!ball.states.create) return;
    lane_ = ChooseLane(ball.transform().position());
    finger_.SlideTo(lane_, scale);
  }

  void End() { finger_.Up(); }

 private:
  static constexpr float kMaxX = Quib::Application::Control::kMaxX;
  static constexpr float kLaneStep = 0.5f;
  /// Slices of road looked at ahead of the ball: about a second at race speed in all.
  static constexpr int kSlices = 5;
  static constexpr float kSliceDepth = 7;

  /// How many slices ahead of the ball are free in lane `x` (kSlices: all of them).
  int FreeSlices(float x, const engine::Vec3& ball) {
    for (int s = 0; s < kSlices; ++s) {
      const float z = ball.z + kSliceDepth * (static_cast<float>(s) + 0.5f);
      // The ball's width with a margin, from the road to just above the ball.
      if (road_.Obstructed({x, ball.y, z}, {0.8f, 0.5f, kSliceDepth / 2})) return s;
    }
    return kSlices;
  }

  float ChooseLane(const engine::Vec3& ball) {
    float best = lane_;
    int bestFree = FreeSlices(lane_, ball);
    if (bestFree == kSlices) return lane_;
    float bestDistance = 0;
    for (float x = -kMaxX; x <= kMaxX + 1e-3f; x += kLaneStep) {
      const int free = FreeSlices(x, ball);
      const float d = std::abs(x - ball.x);
      // A lane with a longer free stretch wins; of equals, the nearer.
      if (free > bestFree || (free == bestFree && free > 0 && d < bestDistance)) {
        best = x;
        bestFree = free;
        bestDistance = d;
      }
    }
    if (bestFree > 0) return best;
    // Shut everywhere just ahead: a ramp lifts the ball over.
    if (const engine::GameObject* ramp = RoadAhead::Nearest(ball, "JUMP", 2 * kSlices * kSliceDepth))
      return ramp->transform().position().x;
    return lane_;
  }

  float lane_ = 0;
  SteeringFinger finger_;
  RoadAhead road_;
};

/// Set while the allocations of a frame are being traced.
bool g_tracing = false;

/// Distinct allocation stacks seen while tracing, with their counts; a fixed table, since the
/// trace must not allocate itself.
struct TracedStack {
  void* frames[20];
  int depth = 0;
  uint64_t count = 0;
  size_t bytes = 0;
};
TracedStack g_stacks[512];
int g_stackCount = 0;

void TraceAllocation(std::size_t size) {
  if (!g_tracing) return;
  g_tracing = false;
  void* frames[20];
  const int n = backtrace(frames, 20);
  TracedStack* hit = nullptr;
  for (int i = 0; i < g_stackCount && !hit; ++i)
    if (g_stacks[i].depth == n && std::memcmp(g_stacks[i].frames, frames, sizeof(void*) * n) == 0) hit = &g_stacks[i];
  if (!hit && g_stackCount < 512) {
    hit = &g_stacks[g_stackCount++];
    std::memcpy(hit->frames, frames, sizeof(void*) * n);
    hit->depth = n;
  }
  if (hit) {
    ++hit->count;
    hit->bytes = size;
  }
  g_tracing = true;
}

/// The traced stacks, most frequent first, as raw symbols on stderr (addr2line resolves them).
void PrintTrace() {
  std::sort(g_stacks, g_stacks + g_stackCount, [](const TracedStack& a, const TracedStack& b) { return a.count > b.count; });
  for (int i = 0; i < g_stackCount; ++i) {
    std::fprintf(stderr, "--- %llu allocations of %zu bytes\n", static_cast<unsigned long long>(g_stacks[i].count),
                 g_stacks[i].bytes);
    backtrace_symbols_fd(g_stacks[i].frames, g_stacks[i].depth, 2);
  }
}

long PeakMemoryKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5));
  return v[i];
}

struct PoolPeak {
  std::string name;
  int live = 0;
  int clones = 0;
};

struct Run {
  int level = 0;
  int rivals = 0;
  int raceFrames = 0;
  std::string outcome;
  int revives = 0;
  /// Where the ball was lost, for a look at what the driver could not read.
  std::vector<engine::Vec3> deaths;
  double medianMs = 0, p99Ms = 0, maxMs = 0;
  double simPerWall = 0;
  uint64_t steadyAllocations = 0;
  int steadyFrames = 0;
  int framesAllocating = 0;
  uint64_t maxFrameAllocations = 0;
  /// Bullet allocates from the physics pool, not operator new: the pool counts its own heap takes.
  uint64_t steadyBulletAllocations = 0;
  long peakKiB = 0;
  std::vector<PoolPeak> pools;
};

/// Takes the revive offer's video (the ad stand-in fills) and runs the offer's frames, untimed,
/// until the race goes on. False when it did not.
bool TakeRevive(engine::Runtime& rt, Controller& hub) {
  auto* revive = hub.screens.revive;
  if (!revive) return false;
  revive->OnAction();
  for (int i = 0; i < 20 * kFramesPerSecond && hub.state == GameState::REVIVE; ++i) rt.Step();
  return hub.state == GameState::GAME;
}

Run RaceLevel(int level, uint64_t seed, bool traceAllocations) {
  engine::Log::SetLevel(engine::LogLevel::Warning);
  engine::RuntimeOptions options;
  options.headless = true;
  options.seed = seed;
  engine::Runtime rt(options);
  rt.prefs().SetInt(Quib::Application::Counter::Key("track.current"), level);
  // A seasoned player: the first-race tutorial is done.
  rt.prefs().SetInt(Quib::Application::Counter::Key("tutorial"), 3);
  const std::string errors = Quib::Application::Content::RegisterScenes(rt.engine());
  if (!errors.empty()) {
    std::fprintf(stderr, "race_bench: invalid content:\n%s", errors.c_str());
    std::exit(2);
  }
  Controller* hub = Controller::Instance();
  for (int i = 0; i < 30; ++i) rt.Step();
  if (!hub || hub->state != GameState::MENU) {
    std::fprintf(stderr, "race_bench: the game did not reach its menu\n");
    std::exit(1);
  }
  Run run;
  run.level = level;
  run.rivals = hub->race->count;

  // Play: a tap in the middle of the screen.
  engine::Input::Get().Push(engine::PointerAction::Down, {engine::kVirtualWidth / 2, 1000});
  rt.Step();
  engine::Input::Get().Push(engine::PointerAction::Up, {engine::kVirtualWidth / 2, 1000});
  rt.Step();
  for (int i = 0; i < 120 && hub->state != GameState::GAME; ++i) rt.Step();
  if (hub->state != GameState::GAME) {
    std::fprintf(stderr, "race_bench: the tap did not start a race\n");
    std::exit(1);
  }

  auto fields = hub->elements.Fields();
  run.pools.resize(fields.size());
  for (size_t i = 0; i < fields.size(); ++i) run.pools[i].name = fields[i].first;
  auto notePools = [&] {
    for (size_t i = 0; i < fields.size(); ++i) {
      const Quib::Pool* pool = *fields[i].second;
      if (!pool) continue;
      run.pools[i].live = std::max(run.pools[i].live, pool->parameters.count);
      run.pools[i].clones = std::max(run.pools[i].clones, pool->parameters.capacity);
    }
  };

  Character* ball = hub->character;
  Driver driver;
  bool driving = false;
  std::vector<double> frameMs;
  frameMs.reserve(kMaxRaceFrames);
  double wall = 0;
  auto* world = engine::PhysicsWorld::Current();
  if (traceAllocations) {
    void* warm[2];
    backtrace(warm, 2);  // its first call loads the unwinder, which allocates
    bench::g_onAllocation = TraceAllocation;
  }

  for (int frame = 0; frame < kMaxRaceFrames; ++frame) {
    if (hub->state == GameState::REVIVE) {
      run.deaths.push_back(ball->transform().position());
      if (driving) driver.End();
      driving = false;
      if (!TakeRevive(rt, *hub)) break;
      ++run.revives;
      continue;
    }
    // NONE: the player crossed the finish distance and the finish ramp plays out.
    if (hub->state != GameState::GAME && hub->state != GameState::NONE) break;
    if (hub->state == GameState::GAME && !driving && ball->states.create) {
      driver.Begin(*ball);
      driving = true;
    }
    if (driving && hub->state == GameState::GAME) driver.Steer(*ball, hub->control->scale);

    const bool steady = frame >= kFramesPerSecond;
    g_tracing = steady && traceAllocations;
    const uint64_t allocationsBefore = bench::Allocations();
    const uint64_t bulletBefore = engine::PhysicsHeapAllocations();
    const auto t0 = std::chrono::steady_clock::now();
    rt.Step(kDt);
    // What the frame moved is brought into the physics world here, inside the timed frame,
    // rather than by the driver's queries before the next one.
    world->SyncTransforms();
    const auto t1 = std::chrono::steady_clock::now();
    const uint64_t allocations = bench::Allocations() - allocationsBefore;
    const uint64_t bulletAllocations = engine::PhysicsHeapAllocations() - bulletBefore;
    g_tracing = false;

    const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
    frameMs.push_back(ms);
    wall += ms / 1000.0;
    ++run.raceFrames;
    if (steady) {
      ++run.steadyFrames;
      run.steadyAllocations += allocations;
      run.steadyBulletAllocations += bulletAllocations;
      if (allocations > 0) ++run.framesAllocating;
      run.maxFrameAllocations = std::max(run.maxFrameAllocations, allocations);
    }
    notePools();
  }
  if (driving) driver.End();
  bench::g_onAllocation = nullptr;
  if (traceAllocations) PrintTrace();

  switch (hub->state) {
    case GameState::FINISH: run.outcome = "finish"; break;
    case GameState::GAME:
    case GameState::NONE: run.outcome = "time limit"; break;
    default: run.outcome = Quib::Application::GameStateName(hub->state); break;
  }
  run.medianMs = Percentile(frameMs, 0.5);
  run.p99Ms = Percentile(frameMs, 0.99);
  run.maxMs = frameMs.empty() ? 0 : *std::max_element(frameMs.begin(), frameMs.end());
  run.simPerWall = wall > 0 ? static_cast<double>(run.raceFrames) * kDt / wall : 0;
  run.peakKiB = PeakMemoryKiB();
  return run;
}

void Print(const Run& r) {
  std::printf("level %d (shown %d), %d rivals: %d race frames (%.1f s), %s", r.level, r.level + 1, r.rivals,
              r.raceFrames, r.raceFrames * kDt, r.outcome.c_str());
  if (r.revives > 0) std::printf(" after %d revive(s)", r.revives);
  for (const engine::Vec3& p : r.deaths) std::printf("; lost at x %.1f y %.1f z %.0f", p.x, p.y, p.z);
  std::printf("\n  frame ms: median %.3f  p99 %.3f  max %.3f\n", r.medianMs, r.p99Ms, r.maxMs);
  std::printf("  simulated s per wall s: %.0f\n", r.simPerWall);
  std::printf("  allocations after the first second: %.3f per frame (%llu in %d frames; %d frames allocate, at most %llu)\n",
              r.steadyFrames ? static_cast<double>(r.steadyAllocations) / r.steadyFrames : 0.0,
              static_cast<unsigned long long>(r.steadyAllocations), r.steadyFrames, r.framesAllocating,
              static_cast<unsigned long long>(r.maxFrameAllocations));
  std::printf("  Bullet's heap allocations after the first second: %.3f per frame\n",
              r.steadyFrames ? static_cast<double>(r.steadyBulletAllocations) / r.steadyFrames : 0.0);
  std::printf("  peak memory (VmHWM): %.1f MiB\n", static_cast<double>(r.peakKiB) / 1024.0);
  std::vector<PoolPeak> pools;
  for (const PoolPeak& p : r.pools)
    if (p.clones > 0) pools.push_back(p);
  std::sort(pools.begin(), pools.end(), [](const PoolPeak& a, const PoolPeak& b) { return a.clones > b.clones; });
  int clones = 0;
  for (const PoolPeak& p : pools) clones += p.clones;
  std::printf("  pools (peak live / clones), %zu in use, %d clones in all:\n   ", pools.size(), clones);
  int column = 0;
  for (const PoolPeak& p : pools) {
    std::printf(" %s %d/%d", p.name.c_str(), p.live, p.clones);
    if (++column % 6 == 0 && column < static_cast<int>(pools.size())) std::printf("\n   ");
  }
  std::printf("\n");
  std::fflush(stdout);
}

int Usage() {
  std::fprintf(stderr, "usage: race_bench [--level N] [--seed S] [--alloc-trace]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> levels{0, 20, 60};
  uint64_t seed = 1;
  bool trace = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--level" && i + 1 < argc) {
      levels = {std::atoi(argv[++i])};
    } else if (a == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (a == "--alloc-trace") {
      trace = true;
    } else {
      return Usage();
    }
  }
  if (levels.size() == 1) {
    Print(RaceLevel(levels[0], seed, trace));
    return 0;
  }
  // One process per level: peak memory is then that level's alone.
  int status = 0;
  for (int level : levels) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
      Print(RaceLevel(level, seed, trace));
      std::_Exit(0);
    }
    int childStatus = 0;
    waitpid(child, &childStatus, 0);
    if (!WIFEXITED(childStatus) || WEXITSTATUS(childStatus) != 0) status = 1;
  }
  return status;
}
