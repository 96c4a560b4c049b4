/*
 * Routes the test program's heap requests through malloc and free, so that NoteAllocation hears of
 * each one made through the global operator new or through Bullet's and Detour's allocator hooks.
 * The deletes just free: what gets counted is allocations made, not memory still held.
 */
#include "AllocationCounter.h"

#include <DetourAlloc.h>
#include <LinearMath/btAlignedAllocator.h>
#include <cstdlib>
#include <new>

void* operator new(std::size_t size)
{
    engine::testing::NoteAllocation();
    // malloc(0) may return null, which here would look like exhausted memory, so an empty request
    // asks for one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    // Forwarding leaves the noting to the single-object form; noting here as well would count an
    // array twice.
    return ::operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    engine::testing::NoteAllocation();
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return ::operator new(size, tag);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

namespace
{
void* CountedBulletAlloc(size_t size)
{
    engine::testing::NoteAllocation();
    return std::malloc(size);
}
void* CountedDetourAlloc(size_t size, dtAllocHint)
{
    engine::testing::NoteAllocation();
    return std::malloc(size);
}
void PlainFree(void* p)
{
    std::free(p);
}
// Installed before main, so that everything the libraries allocate goes through the same malloc and free.
const bool hooked =
    (btAlignedAllocSetCustom(&CountedBulletAlloc, &PlainFree), dtAllocSetCustom(&CountedDetourAlloc, &PlainFree), true);
} // namespace
