/*
 * Serves Bullet's allocations from free lists, one per block size, so a freed block of up to 1024
 * bytes is reused instead of going back to the heap. A static initializer registers the hooks, a
 * header before each block tells the free path which list it belongs to, and one mutex guards the
 * lists.
 */
#include "engine/physics/BulletBlockPool.h"

#include <LinearMath/btAlignedAllocator.h>
#include <array>
#include <cstdint>
#include <mutex>
#include <new>

namespace engine
{

namespace
{

// Must stay ascending, since ClassOf takes the first size that fits; the smallest must hold a
// FreeBlock.
constexpr std::array<std::size_t, 12> ClassSizes{16, 32, 48, 64, 96, 128, 192, 256, 384, 512, 768, 1024};
constexpr std::uint32_t Large = 0xFFFFFFFFu;
constexpr std::uint32_t Cookie = 0xB1A5B1A5u;

// In front of every block, keeping the payload 16-byte aligned as the heap's own blocks are.
struct alignas(16) Header
{
    std::uint32_t sizeClass;
    std::uint32_t cookie;
};
static_assert(sizeof(Header) == 16);

// Overlays the payload of a freed block, so the lists need no memory of their own.
struct FreeBlock
{
    FreeBlock* next;
};

struct Lists
{
    std::mutex mutex;
    std::array<FreeBlock*, ClassSizes.size()> heads{};
    std::size_t freeBlocks = 0;
};

Lists& FreeLists()
{
    // Never destroyed: Bullet objects may be freed during static destruction.
    static Lists* lists = new Lists;
    return *lists;
}

// 100 bytes gives index 5 (128), 0 gives index 0 (16), 1025 gives Large.
std::uint32_t ClassOf(std::size_t size)
{
    for (std::uint32_t i = 0; i < ClassSizes.size(); ++i)
        if (size <= ClassSizes[i])
            return i;
    return Large;
}

void* BulletAlloc(std::size_t size)
{
    return BulletBlockPool::Allocate(size);
}

void BulletFree(void* block)
{
    BulletBlockPool::Free(block);
}

const bool installed = (btAlignedAllocSetCustom(&BulletAlloc, &BulletFree), true);

} // namespace

bool BulletBlockPool::Installed()
{
    return installed;
}

void* BulletBlockPool::Allocate(std::size_t size)
{
    const std::uint32_t sizeClass = ClassOf(size);
    if (sizeClass != Large)
    {
        Lists& lists = FreeLists();
        std::lock_guard lock(lists.mutex);
        if (FreeBlock* block = lists.heads[sizeClass])
        {
            lists.heads[sizeClass] = block->next;
            --lists.freeBlocks;
            // The header still holds the class and cookie from the first allocation.
            return block;
        }
    }
    // The lock is released by now. A pooled block gets its full class size, so it can later serve
    // any request of that class: 100 bytes takes 16 + 128 from the heap.
    const std::size_t payload = sizeClass == Large ? size : ClassSizes[sizeClass];
    auto* header = static_cast<Header*>(::operator new(sizeof(Header) + payload));
    header->sizeClass = sizeClass;
    header->cookie = Cookie;
    return header + 1;
}

void BulletBlockPool::Free(void* block)
{
    if (!block)
        return;
    Header* header = static_cast<Header*>(block) - 1;
    if (header->cookie != Cookie || header->sizeClass == Large)
    {
        // A large block, or (never expected) one whose header was overwritten: back to the heap.
        ::operator delete(header);
        return;
    }
    Lists& lists = FreeLists();
    std::lock_guard lock(lists.mutex);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = lists.heads[header->sizeClass];
    lists.heads[header->sizeClass] = freed;
    ++lists.freeBlocks;
}

std::size_t BulletBlockPool::FreeBlockCount()
{
    Lists& lists = FreeLists();
    std::lock_guard lock(lists.mutex);
    return lists.freeBlocks;
}

} // namespace engine
