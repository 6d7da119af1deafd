// One update of the tween module with 10,000 running tweens of the kinds the game runs:
// endless value tweens, endless spins on transforms, and looping two-step move sequences
// with a callback. Reports heap allocations per update, which should be 0.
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

}  // namespace

BENCHMARK_MAIN();
