#include "engine/physics/PhysicsAllocator.hpp"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define BALLRACE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define BALLRACE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define BALLRACE_POISON(p, n) ((void)(p), (void)(n))
#define BALLRACE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

// Bullet frees and takes again broadphase proxies, tree nodes and small arrays whenever a pooled
// body or collider leaves the world and joins it again. Blocks up to 4 KiB come from size classes
// whose freed blocks are kept for the next request, so a race that has grown its pools no longer
// goes to the heap. Larger blocks (solver and pair arrays) go straight to the heap: Bullet keeps
// those at their peak size anyway.
//
// Single-threaded: the engine steps and queries physics on the main thread only, and Bullet is
// built without its task scheduler here, so the pool takes no lock.
//
// The pool's state is trivially destructible and never torn down, so Bullet objects that die
// during static destruction still find it. Every chunk stays linked from it, so leak checkers see
// the chunks as reachable rather than lost; under AddressSanitizer free blocks are poisoned, so a
// use after free inside a chunk is still caught.

namespace engine {

namespace {

constexpr size_t kAlignment = 16;  // Bullet's SIMD types need 16
constexpr size_t kLargeAbove = 4096;
constexpr std::array<size_t, 16> kClassSizes = {16,  32,  48,  64,   96,   128,  192,  256,
                                                384, 512, 768, 1024, 1536, 2048, 3072, 4096};
constexpr int kClassCount = static_cast<int>(kClassSizes.size());
constexpr uint32_t kLargeClass = 0xFFFFu;
constexpr uint32_t kMagic = 0xB1A0C8EDu;      // a live block
constexpr uint32_t kFreeMagic = 0xB1A0F4EEu;  // a pooled block waiting for reuse
/// Chunks of small blocks: at least this big, and at least kMinBlocksPerChunk blocks.
constexpr size_t kChunkBytes = 16 * 1024;
constexpr size_t kMinBlocksPerChunk = 8;

/// In front of every block. While a pooled block is free, `link` is the next free block's
/// header; for a large block it is the heap block it sits in.
struct alignas(kAlignment) Header {
  void* link;
  uint32_t sizeClass;
  uint32_t magic;
};
static_assert(sizeof(Header) == kAlignment);

struct alignas(kAlignment) Chunk {
  Chunk* next;
};
static_assert(sizeof(Chunk) == kAlignment);

/// Size class for each request size in steps of 16 bytes (index (size + 15) / 16).
constexpr auto kClassOfSteps = [] {
  std::array<uint8_t, kLargeAbove / kAlignment + 1> table{};
  int c = 0;
  for (size_t step = 0; step < table.size(); ++step) {
    while (kClassSizes[c] < step * kAlignment) ++c;
    table[step] = static_cast<uint8_t>(c);
  }
  return table;
}();

struct Pool {
  std::array<Header*, kClassCount> free{};
  /// The newest chunk's untouched rest, per class.
  std::array<char*, kClassCount> bump{};
  std::array<char*, kClassCount> bumpEnd{};
  Chunk* chunks = nullptr;
  uint64_t heapAllocations = 0;
  bool installed = false;
};
constinit Pool g_pool{};

size_t BlockStride(int sizeClass) { return sizeof(Header) + kClassSizes[sizeClass]; }

char* Payload(Header* h) { return reinterpret_cast<char*>(h + 1); }
Header* HeaderOf(void* block) { return static_cast<Header*>(block) - 1; }

bool NewChunk(int sizeClass) {
  const size_t stride = BlockStride(sizeClass);
  const size_t bytes = std::max(kChunkBytes, sizeof(Chunk) + kMinBlocksPerChunk * stride);
  auto* chunk = static_cast<Chunk*>(std::aligned_alloc(kAlignment, bytes));
  if (!chunk) return false;
  ++g_pool.heapAllocations;
  chunk->next = g_pool.chunks;
  g_pool.chunks = chunk;
  char* first = reinterpret_cast<char*>(chunk + 1);
  const size_t blocks = (bytes - sizeof(Chunk)) / stride;
  g_pool.bump[sizeClass] = first;
  g_pool.bumpEnd[sizeClass] = first + blocks * stride;
  BALLRACE_POISON(first, blocks * stride);
  return true;
}

void* AllocateLarge(size_t size, size_t alignment) {
  // The header sits just before the returned block; a wider alignment leaves room in front.
  const size_t front = std::max(sizeof(Header), alignment);
  const size_t bytes = (front + size + alignment - 1) / alignment * alignment;
  char* raw = static_cast<char*>(std::aligned_alloc(alignment, bytes));
  if (!raw) return nullptr;
  ++g_pool.heapAllocations;
  Header* h = HeaderOf(raw + front);
  h->link = raw;
  h->sizeClass = kLargeClass;
  h->magic = kMagic;
  return raw + front;
}

}  // namespace

uint64_t PhysicsHeapAllocations() { return g_pool.heapAllocations; }

namespace detail {

void InstallPhysicsAllocator() {
  if (g_pool.installed) return;
  g_pool.installed = true;
  btAlignedAllocSetCustomAligned(&PhysicsAllocate, &PhysicsFree);
}

void* PhysicsAllocate(size_t size, int alignment) {
  const size_t align = alignment > static_cast<int>(kAlignment) && (alignment & (alignment - 1)) == 0
                           ? static_cast<size_t>(alignment)
                           : kAlignment;
  if (size > kLargeAbove || align > kAlignment) return AllocateLarge(size, align);
  const int c = kClassOfSteps[(size + kAlignment - 1) / kAlignment];
  Header* h = g_pool.free[c];
  if (h) {
    g_pool.free[c] = static_cast<Header*>(h->link);
    h->magic = kMagic;
  } else {
    if (g_pool.bump[c] == g_pool.bumpEnd[c] && !NewChunk(c)) return nullptr;
    h = reinterpret_cast<Header*>(g_pool.bump[c]);
    g_pool.bump[c] += BlockStride(c);
    BALLRACE_UNPOISON(h, sizeof(Header));
    h->sizeClass = static_cast<uint32_t>(c);
    h->magic = kMagic;
  }
  h->link = nullptr;
  // Only what was asked for is open: writing past it trips AddressSanitizer.
  BALLRACE_UNPOISON(Payload(h), size);
  return Payload(h);
}

void PhysicsFree(void* block) {
  if (!block) return;
  Header* h = HeaderOf(block);
  if (h->magic != kMagic) {
    // Freed twice, or never ours: going on would hand one block out twice.
    std::fprintf(stderr, "ballrace: a block that is not a live one of the physics pool was freed\n");
    std::abort();
  }
  if (h->sizeClass == kLargeClass) {
    h->magic = 0;
    std::free(h->link);
    return;
  }
  const auto c = static_cast<int>(h->sizeClass);
  BALLRACE_POISON(Payload(h), kClassSizes[c]);
  h->magic = kFreeMagic;
  h->link = g_pool.free[c];
  g_pool.free[c] = h;
}

}  // namespace detail

}  // namespace engine
