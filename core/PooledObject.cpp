/*
 * Keeps a singly linked list of fixed-size block managers, one per object size, and searches it on
 * each call. An allocation with no matching pool pushes a new pool on the front. A free goes to
 * the pool whose block size equals the given size. The locked variant runs the same calls under
 * one mutex.
 */
#include "core/PooledObject.h"

#include <cstdint>
#include <limits>
#include <new>

namespace Brosquin
{

struct ClassPools::Pool
{
    FixedSizeMemoryManager manager;
    Pool* next;
};

void* ClassPools::Allocate(std::size_t size) noexcept
{
    // Block sizes are held as 32-bit values, so a larger request gets null.
    if (size > std::numeric_limits<std::uint32_t>::max())
        return nullptr;
    const auto blockSize = static_cast<std::uint32_t>(size);
    Pool* pool = first;
    while (pool != nullptr && pool->manager.BlockSize() != blockSize)
        pool = pool->next;
    if (pool == nullptr)
    {
        // Uses nothrow so that a failed allocation returns null, as the noexcept operator new
        // requires. The 100 is the chunk size the header gives.
        pool = new (std::nothrow) Pool{FixedSizeMemoryManager(blockSize, 100), first};
        if (pool == nullptr)
            return nullptr;
        first = pool;
    }
    return pool->manager.Allocate(blockSize);
}

void ClassPools::vdFree(void* block, std::size_t size) noexcept
{
    for (Pool* pool = first; pool != nullptr; pool = pool->next)
        if (pool->manager.BlockSize() == size)
        {
            pool->manager.Free(block);
            return;
        }
}

void* LockedClassPools::Allocate(std::size_t size) noexcept
{
    const std::lock_guard lock(mutex);
    return pools.Allocate(size);
}

void LockedClassPools::vdFree(void* block, std::size_t size) noexcept
{
    const std::lock_guard lock(mutex);
    pools.vdFree(block, size);
}

} // namespace Brosquin
