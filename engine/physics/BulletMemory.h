#pragma once
#include <cstddef>

namespace engine {

// Bullet's memory, reused by size. Bullet's broad-phase tree frees and allocates nodes
// whenever objects move between its trees (a body falls asleep or wakes, a static
// collider is moved); keeping freed blocks for reuse keeps physics steps free of heap
// allocations. New blocks come from operator new; freed ones are kept, not returned.
// Main thread only.
class BulletMemory {
public:
    // Must run before Bullet allocates anything; later calls do nothing.
    static void Install();
    // How many blocks it took from operator new so far.
    static size_t heapBlocks();
    // Keeps at least `count` free blocks that fit `size` bytes (allocating the missing ones
    // now), so that as many of Bullet's allocations of that size later take none from the
    // heap. Sizes past the kept range are ignored.
    static void Reserve(size_t size, size_t count);

private:
    static void* Allocate(size_t size, int alignment);
    static void Free(void* p);
};

}  // namespace engine
