#pragma once
// Counts heap allocations of the whole process, so benchmarks can show that a steady-state
// update allocates nothing. Include in exactly one translation unit of a benchmark binary.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

// GCC 12 takes free() inside a replaced operator delete for a mismatched pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace bench {
inline std::atomic<uint64_t> g_allocations{0};
/// Called with the size of every allocation when set (a benchmark's allocation trace).
inline void (*g_onAllocation)(std::size_t) = nullptr;
/// Number of heap allocations since the program started.
inline uint64_t Allocations() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace bench

void* operator new(std::size_t n) {
  bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (bench::g_onAllocation) bench::g_onAllocation(n);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (bench::g_onAllocation) bench::g_onAllocation(n);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
