// Activation churn: what pools do every race frame (hand out, release), and the frame walk over
// a large scene. Reports heap allocations per iteration once the lists have grown.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocCounter.hpp"
#include "engine/core/Engine.hpp"

namespace {

class Piece : public engine::Behaviour {
 public:
  int ticks = 0;
  void Update() override { ++ticks; }
};

// A root with two children, each with a behaviour: the shape of a small track piece.
engine::GameObject* MakePiece() {
  auto* root = engine::GameObject::Create("piece");
  root->AddComponent<Piece>();
  for (int i = 0; i < 2; ++i) engine::GameObject::Create("cell", &root->transform())->AddComponent<Piece>();
  return root;
}

void BM_ActivationChurn(benchmark::State& state) {
  engine::Engine e;
  const int count = static_cast<int>(state.range(0));
  std::vector<engine::GameObject*> pieces;
  for (int i = 0; i < count; ++i) pieces.push_back(MakePiece());
  // Warm the lists so the steady state is measured.
  for (int w = 0; w < 3; ++w) {
    for (auto* p : pieces) p->SetActive(false);
    for (auto* p : pieces) p->SetActive(true);
    e.Frame(1.0 / 60);
  }
  uint64_t before = bench::Allocations();
  int64_t frames = 0;
  size_t next = 0;
  for (auto _ : state) {
    // A tenth of the pieces go back to their pool and come out again each frame.
    for (int i = 0; i < count / 10; ++i) {
      auto* p = pieces[next];
      next = (next + 1) % pieces.size();
      p->SetActive(false);
      p->SetActive(true);
    }
    e.Frame(1.0 / 60);
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
  state.counters["objects"] = static_cast<double>(e.scene().objectCount());
}
BENCHMARK(BM_ActivationChurn)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_FrameWalk(benchmark::State& state) {
  engine::Engine e;
  for (int i = 0; i < state.range(0); ++i) MakePiece();
  e.Frame(1.0 / 60);
  uint64_t before = bench::Allocations();
  int64_t frames = 0;
  for (auto _ : state) {
    e.Frame(1.0 / 60);
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameWalk)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
