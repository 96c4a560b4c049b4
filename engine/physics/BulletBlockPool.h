#pragma once

#include <cstddef>

namespace engine
{

// Bullet's allocations come back to free lists kept by size instead of going back to the heap, so that a
// collider joining the world again (a pooled item taken out, a trigger switched back on) reuses the blocks
// the last one left: steady frames that recycle objects allocate nothing. Blocks above the largest size go
// straight to the heap. Installed as Bullet's allocator before main; the lists are never given back.
class BulletBlockPool
{
public:
    static void* Allocate(std::size_t size);
    static void Free(void* block);
    // Blocks now waiting in the free lists (for tests).
    static std::size_t FreeBlockCount();
    // Whether Bullet allocates through the pool (it does once this file is linked in).
    static bool Installed();
};

} // namespace engine
