// One update of the tween module with 10,000 running tweens of the kinds the game runs:
// endless value tweens, endless spins on transforms, and looping two-step move sequences
// with a callback. Reports heap allocations per update, which should be 0.
//
// Starting chains: each iteration kills the oldest of a ring of chains shaped like the game's
// (delays, a fade of a float, moves and scales, lone tweens in between, a callback that holds
// one pointer) and makes a new one, then runs one update. Reports heap allocations per chain
// once the slots have been used, which should be 0 too.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocCounter.hpp"
#include "engine/core/Engine.hpp"
#include "engine/tween/TweenModule.hpp"

namespace {

using namespace engine;

void BM_TweenUpdate(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Engine engine(1);
  TweenModule& tm = TweenModule::Install(engine);

  const int values = count * 6 / 10, spins = count * 2 / 10, steps = count - values - spins;
  std::vector<float> v(static_cast<size_t>(values));
  for (int i = 0; i < values; ++i) {
    float* p = &v[static_cast<size_t>(i)];
    tm.To([p] { return *p; }, [p](float x) { *p = x; }, 1, 0.5 + 0.01 * (i % 50)).SetLoops(-1, LoopType::Yoyo);
  }
  for (int i = 0; i < spins; ++i) {
    GameObject* go = GameObject::Create("spin");
    tm.LocalRotateBy(go->transform(), {0, 0, 360}, 2).SetEase(Ease::Linear).SetLoops(-1);
  }
  int calls = 0;
  for (int i = 0; i < steps / 2; ++i) {
    GameObject* go = GameObject::Create("mover");
    Sequence s = tm.NewSequence();
    s.Append(tm.LocalMove(go->transform(), {0, 1, 0}, 0.3)).Append(tm.LocalMove(go->transform(), {0, 0, 0}, 0.3));
    s.AppendCallback([&calls] { ++calls; }).SetLoops(-1);
  }

  Time& time = engine.time();
  time.deltaTime = time.unscaledDeltaTime = 1.0 / 60;
  for (int i = 0; i < 120; ++i) tm.OnUpdate();  // start everything and pass a few loop ends

  const uint64_t before = bench::Allocations();
  int64_t updates = 0;
  for (auto _ : state) {
    tm.OnUpdate();
    ++updates;
  }
  const uint64_t allocations = bench::Allocations() - before;
  state.counters["allocs_per_update"] = updates ? static_cast<double>(allocations) / static_cast<double>(updates) : 0;
  state.counters["roots"] = tm.activeCount();
  state.counters["pool"] = tm.poolSize();
  state.SetItemsProcessed(updates * count);
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_TweenUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_ChainStart(benchmark::State& state) {
  const size_t ring = static_cast<size_t>(state.range(0));
  Engine engine(1);
  TweenModule& tm = TweenModule::Install(engine);
  Time& time = engine.time();
  time.deltaTime = time.unscaledDeltaTime = 1.0 / 60;

  std::vector<GameObject*> objects;
  for (size_t i = 0; i < ring; ++i) objects.push_back(GameObject::Create("piece"));
  std::vector<float> alpha(ring, 1.0f);
  std::vector<Sequence> chains(ring);
  int done = 0;
  size_t next = 0;
  auto start = [&] {
    const size_t i = next++ % ring;
    chains[i].Kill();
    GameObject* go = objects[i];
    Transform& t = go->transform();
    float* a = &alpha[i];
    Sequence s = tm.NewSequence();
    s.SetTarget(go).SetLink(*go);
    switch (i % 3) {
      case 0:
        s.AppendInterval(0.1);
        s.Append(tm.To([a] { return *a; }, [a](float v) { *a = v; }, 0, 0.2).SetLink(*go));
        break;
      case 1:
        s.Append(tm.LocalMove(t, {0, 1, 0}, 0.3));
        s.Join(tm.LocalScale(t, {0, 0, 0}, 0.15));
        break;
      default:
        s.Append(tm.LocalScale(t, {2, 2, 2}, 0.1)).Append(tm.LocalScale(t, {1, 1, 1}, 0.1));
        s.Append(tm.LocalMoveBy(t, {0, 0, 1}, 0.1)).AppendInterval(0.5);
        // A lone tween between chains, so slots change hands between kinds.
        tm.LocalRotateBy(t, {0, 90, 0}, 0.2);
        break;
    }
    s.AppendCallback([&done] { ++done; });
    chains[i] = s;
    tm.OnUpdate();
  };
  for (size_t i = 0; i < 8 * ring; ++i) start();  // every slot has held each kind of chain

  const uint64_t before = bench::Allocations();
  int64_t made = 0;
  for (auto _ : state) {
    start();
    ++made;
  }
  const uint64_t allocations = bench::Allocations() - before;
  state.counters["allocs_per_chain"] = made ? static_cast<double>(allocations) / static_cast<double>(made) : 0;
  state.counters["pool"] = tm.poolSize();
  state.SetItemsProcessed(made);
  benchmark::DoNotOptimize(done);
}
BENCHMARK(BM_ChainStart)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
