// Steady-state cost of a physics step: balls rolling over a road of static boxes through
// triggers, driven each step as the racers are. Reports time per step (median, p99) and heap
// allocations per step, ours (operator new) and Bullet's (what the physics pool took from the
// heap), which should both be zero once the pairs and message buffers have grown.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/support/AllocCounter.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/PhysicsAllocator.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"

namespace {

// Road: 10 boxes across, 60 along, each 2 x 1 x 2, top at y = 0 (z from 0 to 120).
constexpr int kAcross = 10;
constexpr int kAlong = 60;
constexpr float kTile = 2.0f;
constexpr float kRoadLength = kAlong * kTile;

// Keeps a ball rolling forward at a floor speed and brings it back to the start of the road
// when it reaches the end, as the racers' step writes velocity and the game recycles.
class Driver : public engine::Behaviour {
 public:
  engine::Rigidbody* body = nullptr;
  float speed = 10;
  float startZ = 2;
  void FixedUpdate() override {
    engine::Vec3 p = transform().position();
    if (p.z > kRoadLength - 4 || p.y < -5) {
      transform().SetPosition({p.x, 1.0f, startZ});
      body->SetVelocity({0, 0, speed});
      return;
    }
    engine::Vec3 v = body->velocity();
    body->SetVelocity({v.x, v.y, std::max(v.z, speed)});
  }
};

// Counts messages so the handlers do some work, as the game's tag dispatch does.
class Counter : public engine::Behaviour {
 public:
  uint64_t* count = nullptr;
  void OnCollisionEnter(const engine::Collision& c) override { *count += static_cast<uint64_t>(c.contactCount()); }
  void OnCollisionExit(const engine::Collision&) override { ++*count; }
  void OnTriggerEnter(engine::Collider&) override { ++*count; }
  void OnTriggerStay(engine::Collider&) override { ++*count; }
  void OnTriggerExit(engine::Collider&) override { ++*count; }
};

void BuildScene(int balls, uint64_t* messages) {
  using namespace engine;
  for (int x = 0; x < kAcross; ++x)
    for (int z = 0; z < kAlong; ++z) {
      GameObject* slab = GameObject::Create("slab");
      slab->SetLayer(LayerMask::kPlane);
      slab->transform().SetPosition({(static_cast<float>(x) - kAcross / 2.0f + 0.5f) * kTile, -0.5f,
                                     (static_cast<float>(z) + 0.5f) * kTile});
      slab->AddComponent<BoxCollider>()->SetSize({kTile, 1, kTile});
    }
  for (int i = 0; i < 200; ++i) {
    GameObject* coin = GameObject::Create("coin");
    coin->transform().SetPosition({static_cast<float>(i % 9) - 4.0f, 0.6f, 4.0f + static_cast<float>(i) * 0.55f});
    auto* box = coin->AddComponent<BoxCollider>();
    box->SetTrigger(true);
    coin->AddComponent<Counter>()->count = messages;
  }
  Random& random = Engine::Get().random();
  for (int i = 0; i < balls; ++i) {
    GameObject* ball = GameObject::Create("ball");
    ball->SetLayer(LayerMask::kBall);
    const float x = static_cast<float>(i % 12) * 0.8f - 4.4f;
    const float z = 2.0f + static_cast<float>(i / 12) * 10.0f;
    ball->transform().SetPosition({x, 0.5f, z});
    ball->AddComponent<SphereCollider>();
    auto* rb = ball->AddComponent<Rigidbody>();
    rb->SetConstraints(RigidbodyConstraints::kFreezeRotation);
    auto* d = ball->AddComponent<Driver>();
    d->body = rb;
    d->speed = random.Range(8.0f, 16.0f);
    d->startZ = 2.0f + static_cast<float>(i % 10);
    rb->SetVelocity({random.Range(-1.0f, 1.0f), 0, d->speed});
    ball->AddComponent<Counter>()->count = messages;
  }
}

void BM_PhysicsStep(benchmark::State& state) {
  const int balls = static_cast<int>(state.range(0));
  uint64_t messages = 0;
  std::vector<double> micros;
  micros.reserve(static_cast<size_t>(state.max_iterations) + 16);
  {
    engine::Engine engine(7);
    engine::PhysicsWorld::Install(engine);
    BuildScene(balls, &messages);
    for (int i = 0; i < 600; ++i) engine.Frame(1.0 / 60);  // pairs, pools and buffers grow here
    const uint64_t news = bench::Allocations();
    const uint64_t bullets = engine::PhysicsHeapAllocations();
    const uint64_t messagesBefore = messages;
    size_t pairs = 0;
    for (auto _ : state) {
      auto t0 = std::chrono::steady_clock::now();
      engine.Frame(1.0 / 60);
      auto t1 = std::chrono::steady_clock::now();
      micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
      pairs += engine::PhysicsWorld::Get().contactPairCount();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_step"] = static_cast<double>(bench::Allocations() - news) / frames;
    state.counters["bullet_allocs_per_step"] = static_cast<double>(engine::PhysicsHeapAllocations() - bullets) / frames;
    state.counters["messages_per_step"] = static_cast<double>(messages - messagesBefore) / frames;
    state.counters["pairs"] = static_cast<double>(pairs) / frames;
  }
  std::sort(micros.begin(), micros.end());
  if (!micros.empty()) {
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
  }
}
BENCHMARK(BM_PhysicsStep)->Arg(20)->Arg(120)->Iterations(1200)->Unit(benchmark::kMicrosecond);

// One lane probe of the bots' planner: a box overlap on the obstacle layer, triggers included,
// in the same scene (each query first brings what code changed into Bullet).
void BM_LaneProbe(benchmark::State& state) {
  uint64_t messages = 0;
  engine::Engine engine(7);
  engine::PhysicsWorld& world = engine::PhysicsWorld::Install(engine);
  BuildScene(120, &messages);
  for (int i = 0; i < 120; ++i) engine.Frame(1.0 / 60);
  std::vector<engine::Collider*> found;
  found.reserve(64);
  const uint32_t mask = engine::LayerMask::kAll;
  float x = -4.5f;
  const uint64_t news = bench::Allocations();
  for (auto _ : state) {
    world.OverlapBox({x, 0.0f, 30.0f}, {0.5f, 1.0f, 3.0f}, engine::Quat(1, 0, 0, 0), mask, found, true);
    benchmark::DoNotOptimize(found.data());
    x = x > 4.5f ? -4.5f : x + 0.1f;
  }
  state.counters["allocs_per_query"] =
      static_cast<double>(bench::Allocations() - news) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LaneProbe)->Unit(benchmark::kMicrosecond);

// A pooled racer (body, ball and vision trigger) leaving the world and joining it again
// elsewhere, as the racer pools do all race long, with a step in between each time: what a
// stay costs beyond the steps themselves, in time and in allocations.
void BM_PooledRacerRejoin(benchmark::State& state) {
  using namespace engine;
  uint64_t messages = 0;
  Engine engine(7);
  PhysicsWorld::Install(engine);
  BuildScene(20, &messages);
  GameObject* racer = GameObject::Create("racer");
  racer->SetLayer(LayerMask::kBall);
  racer->AddComponent<SphereCollider>();
  racer->AddComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::kFreezeRotation);
  auto* vision = racer->AddComponent<BoxCollider>();
  vision->SetTrigger(true);
  vision->SetSize({1, 1, 6});
  auto rejoin = [&](int i) {
    racer->SetActive(false);
    engine.Frame(1.0 / 60);
    racer->transform().SetPosition({static_cast<float>(i % 9) - 4.0f, 0.5f, 10.0f + static_cast<float>(i % 50)});
    racer->SetActive(true);
    engine.Frame(1.0 / 60);
  };
  for (int i = 0; i < 600; ++i) rejoin(i);  // pairs, pools and buffers grow here
  const uint64_t news = bench::Allocations();
  const uint64_t bullets = engine::PhysicsHeapAllocations();
  int i = 0;
  for (auto _ : state) rejoin(i++);
  const double stays = static_cast<double>(state.iterations());
  state.counters["allocs_per_rejoin"] = static_cast<double>(bench::Allocations() - news) / stays;
  state.counters["bullet_allocs_per_rejoin"] = static_cast<double>(engine::PhysicsHeapAllocations() - bullets) / stays;
}
BENCHMARK(BM_PooledRacerRejoin)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
