#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/physics/PhysicsAllocator.hpp"
#include "tests/engine/physics/PhysicsScene.hpp"

namespace engine::test {
namespace {

using detail::PhysicsAllocate;
using detail::PhysicsFree;

bool AlignedTo(const void* p, size_t alignment) { return reinterpret_cast<uintptr_t>(p) % alignment == 0; }

struct Request {
  size_t size;
  int alignment;
};

// Every size class, the edges between them, the large blocks past 4 KiB and the alignments
// Bullet may ask for (0 and 8 mean its default of 16).
const Request kRequests[] = {{1, 16},    {15, 16},  {16, 16},   {17, 16},   {48, 16},   {49, 16},
                             {100, 16},  {200, 16}, {384, 16},  {777, 16},  {1024, 16}, {1500, 16},
                             {3000, 16}, {4095, 16}, {4096, 16}, {4097, 16}, {9000, 16}, {100000, 16},
                             {24, 0},    {24, 8},   {64, 32},   {200, 64},  {5000, 64}};

TEST(PhysicsAllocator, BlocksAreAlignedAndDisjointAcrossClasses) {
  std::vector<unsigned char*> blocks;
  for (const Request& r : kRequests) {
    auto* p = static_cast<unsigned char*>(PhysicsAllocate(r.size, r.alignment));
    ASSERT_NE(p, nullptr) << r.size;
    EXPECT_TRUE(AlignedTo(p, 16)) << r.size;
    if (r.alignment > 16) {
      EXPECT_TRUE(AlignedTo(p, static_cast<size_t>(r.alignment))) << r.size;
    }
    blocks.push_back(p);
  }
  // Fill them all, then read them back: a block handed out twice or overlapping a neighbour
  // shows as another block's pattern.
  for (size_t i = 0; i < blocks.size(); ++i) std::memset(blocks[i], static_cast<int>(i + 1), kRequests[i].size);
  for (size_t i = 0; i < blocks.size(); ++i) {
    for (size_t b = 0; b < kRequests[i].size; ++b) {
      ASSERT_EQ(blocks[i][b], static_cast<unsigned char>(i + 1)) << "block of " << kRequests[i].size << " at " << b;
    }
  }
  for (unsigned char* p : blocks) PhysicsFree(p);
  PhysicsFree(nullptr);
}

TEST(PhysicsAllocator, FreedSmallBlocksAreReusedWithoutTheHeap) {
  for (size_t size : {1, 40, 48, 160, 1000, 4096}) {
    void* first = PhysicsAllocate(size, 16);
    PhysicsFree(first);
    const uint64_t before = PhysicsHeapAllocations();
    void* again = PhysicsAllocate(size, 16);
    EXPECT_EQ(again, first) << size;
    EXPECT_EQ(PhysicsHeapAllocations(), before) << size;
    PhysicsFree(again);
  }
  // A freed block serves any request of its class.
  void* a = PhysicsAllocate(100, 16);
  PhysicsFree(a);
  void* b = PhysicsAllocate(120, 16);
  EXPECT_EQ(a, b);
  PhysicsFree(b);
}

TEST(PhysicsAllocator, SmallBlocksComeFromChunksAndLargeOnesFromTheHeap) {
  const uint64_t before = PhysicsHeapAllocations();
  std::vector<void*> nodes;
  for (int i = 0; i < 2000; ++i) nodes.push_back(PhysicsAllocate(48, 16));
  // 2000 nodes of 64 bytes with their headers fit a handful of 16 KiB chunks.
  EXPECT_LE(PhysicsHeapAllocations() - before, 10u);
  for (void* p : nodes) PhysicsFree(p);

  // Large blocks are not kept: each one is a heap allocation.
  const uint64_t large = PhysicsHeapAllocations();
  for (int i = 0; i < 3; ++i) {
    void* p = PhysicsAllocate(64 * 1024, 16);
    std::memset(p, 0, 64 * 1024);
    PhysicsFree(p);
  }
  EXPECT_EQ(PhysicsHeapAllocations() - large, 3u);
}

TEST(PhysicsAllocatorDeathTest, FreeingABlockTwiceStops) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  void* p = PhysicsAllocate(32, 16);
  PhysicsFree(p);
  EXPECT_DEATH(PhysicsFree(p), "not a live one of the physics pool");
}

// Pooled racers leave the world and join it again elsewhere, as the game recycles them: once the
// broadphase, pair cache and solver have grown to what the scene needs, Bullet takes nothing more
// from the heap.
TEST(PhysicsAllocator, PooledBodiesRejoiningReachAStateWithoutHeapAllocations) {
  const uint64_t beforeWorld = PhysicsHeapAllocations();
  PhysicsScene s;
  // Bullet's own pools (contact manifolds, collision algorithms) are large blocks: seeing them
  // counted shows Bullet allocates through the pool at all.
  EXPECT_GT(PhysicsHeapAllocations(), beforeWorld);

  for (int x = 0; x < 6; ++x) {
    for (int z = 0; z < 20; ++z) {
      s.Box("slab", {static_cast<float>(x) * 2 - 5, -0.5f, static_cast<float>(z) * 2}, {2, 1, 2});
    }
  }
  s.Box("gate", {0, 1, 12}, {8, 2, 1}, true);
  s.Box("wall", {3, 0.5f, 25}, {2, 1, 1});
  constexpr int kRacers = 12;
  std::vector<Rigidbody*> racers;
  for (int i = 0; i < kRacers; ++i) {
    Rigidbody* rb = s.Ball("racer", {static_cast<float>(i % 6) - 3, 0.5f, static_cast<float>(i) * 3});
    auto* vision = rb->gameObject().AddComponent<BoxCollider>();
    vision->SetTrigger(true);
    vision->SetSize({1, 1, 3});
    racers.push_back(rb);
  }
  auto rejoin = [&](int i) {
    GameObject& racer = racers[static_cast<size_t>(i % kRacers)]->gameObject();
    racer.SetActive(false);
    s.Step();
    racer.transform().SetPosition({static_cast<float>(i % 9) * 0.8f - 4, 0.5f, static_cast<float>(i % 13) * 3});
    racers[static_cast<size_t>(i % kRacers)]->SetVelocity({0, 0, 4});
    racer.SetActive(true);
    s.Step();
  };
  // The placements repeat every 9 * 13 rejoins; a few rounds let every array reach its peak.
  int i = 0;
  for (; i < 600; ++i) rejoin(i);
  const uint64_t steady = PhysicsHeapAllocations();
  for (; i < 1000; ++i) rejoin(i);
  EXPECT_EQ(PhysicsHeapAllocations() - steady, 0u);
}

}  // namespace
}  // namespace engine::test
