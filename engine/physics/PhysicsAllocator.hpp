#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

/// Times Bullet's memory pool took memory from the heap since the program started: a new chunk
/// of small blocks or one block above 4 KiB. Flat once a race has grown its pools.
uint64_t PhysicsHeapAllocations();

namespace detail {
/// Routes Bullet's allocations through the pool; the physics world does it before it makes
/// anything of Bullet's. Later calls do nothing.
void InstallPhysicsAllocator();
/// Bullet's allocation hook: a block of `size` bytes aligned to `alignment` (16 when smaller).
void* PhysicsAllocate(size_t size, int alignment);
/// Bullet's free hook: takes back a block of PhysicsAllocate; null is ignored.
void PhysicsFree(void* block);
}  // namespace detail

}  // namespace engine
