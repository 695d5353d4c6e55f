/*
 * Serves Bullet's allocations from 64 free lists, one per size class, and turns to operator new
 * when a list is empty or a request is too large or too strictly aligned. A header just before
 * each returned pointer tells Free which list takes the block back, or that operator delete does.
 * The lists and counters are plain globals shared by all callers, so calls must not overlap.
 */
#include "engine/physics/BulletMemory.h"

#include <array>
#include <cstdint>
#include <new>

#include <LinearMath/btAlignedAllocator.h>

namespace engine {

namespace {

constexpr size_t kHeader = 16;   // in front of each block: its size class, or its raw start
constexpr size_t kStep = 16;     // size classes every 16 bytes...
constexpr size_t kPooled = 1024;  // ...up to this; larger blocks are not kept
constexpr size_t kClasses = kPooled / kStep;
static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= kHeader, "operator new must align to 16");

struct Header {
    std::int64_t sizeClass;  // -1 for a block that is not kept
    void* raw;               // what operator new returned
};
static_assert(sizeof(Header) <= kHeader);

// Freed blocks of each class, linked through their first bytes.
std::array<void*, kClasses> freeLists{};
std::array<size_t, kClasses> freeCounts{};
bool installed = false;
size_t blocks = 0;

// Sizes 1 to 16 give class 0, 17 gives 1 and 1024 gives 63, the last. Zero is handled apart
// because size - 1 would wrap around.
size_t ClassOf(size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }

Header* HeaderOf(void* p) { return static_cast<Header*>(static_cast<void*>(static_cast<char*>(p) - kHeader)); }

}  // namespace

void BulletMemory::Install() {
    if (installed) return;
    installed = true;
    btAlignedAllocSetCustomAligned(&BulletMemory::Allocate, &BulletMemory::Free);
}

size_t BulletMemory::heapBlocks() { return blocks; }

void BulletMemory::Reserve(size_t size, size_t count) {
    if (size > kPooled) return;
    const size_t sizeClass = ClassOf(size);
    while (freeCounts[sizeClass] < count) {
        ++blocks;
        // Each block has its class's full size, so any request of that class fits: 100 bytes give
        // class 6, hence 112 usable bytes plus 16 for the header.
        void* raw = ::operator new(kHeader + (sizeClass + 1) * kStep);
        *static_cast<void**>(raw) = freeLists[sizeClass];
        freeLists[sizeClass] = raw;
        ++freeCounts[sizeClass];
    }
}

void* BulletMemory::Allocate(size_t size, int alignment) {
    if (size <= kPooled && static_cast<size_t>(alignment) <= kHeader) {
        const size_t sizeClass = ClassOf(size);
        void* raw = freeLists[sizeClass];
        if (raw) {
            freeLists[sizeClass] = *static_cast<void**>(raw);
            --freeCounts[sizeClass];
        } else {
            ++blocks;
            raw = ::operator new(kHeader + (sizeClass + 1) * kStep);
        }
        void* p = static_cast<char*>(raw) + kHeader;
        *HeaderOf(p) = Header{static_cast<std::int64_t>(sizeClass), raw};
        return p;
    }
    const size_t align = static_cast<size_t>(alignment) < kHeader ? kHeader : static_cast<size_t>(alignment);
    ++blocks;
    // The extra `align` bytes leave room for rounding up: with alignment 64 and raw at 4112, start
    // moves from 4128 to 4160, and the header at 4144 is still inside the block.
    void* raw = ::operator new(size + kHeader + align);
    auto start = reinterpret_cast<std::uintptr_t>(raw) + kHeader;
    start = (start + align - 1) & ~(static_cast<std::uintptr_t>(align) - 1);
    void* p = reinterpret_cast<void*>(start);
    *HeaderOf(p) = Header{-1, raw};
    return p;
}

void BulletMemory::Free(void* p) {
    if (!p) return;
    // Copied, not referenced: the list link written below overwrites the header's first bytes.
    const Header h = *HeaderOf(p);
    if (h.sizeClass < 0) {
        ::operator delete(h.raw);
        return;
    }
    *static_cast<void**>(h.raw) = freeLists[static_cast<size_t>(h.sizeClass)];
    freeLists[static_cast<size_t>(h.sizeClass)] = h.raw;
    ++freeCounts[static_cast<size_t>(h.sizeClass)];
}

}  // namespace engine
