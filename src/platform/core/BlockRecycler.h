#pragma once

#include <cstddef>

namespace platform {

// Memory blocks of things that come and go many times a battle (routine frames and their
// records), kept by size class once freed and handed out again, so that a steady battle asks
// the heap for none. Classes step by 64 bytes up to kLargest; larger blocks go to the heap.
// Each thread keeps its own blocks. Under the address sanitizer every block goes to the heap,
// so that a block used after its end is still caught.
class BlockRecycler {
public:
    static constexpr size_t kStep = 64;
    static constexpr size_t kLargest = 4096;

    static void* Take(size_t bytes);
    static void Give(void* block, size_t bytes) noexcept;
    // Makes sure at least `count` free blocks of the class of `bytes` are kept, so that a
    // battle's first rush of them takes none from the heap. Done at load.
    static void Stock(size_t bytes, size_t count);
};

// A standard allocator over the recycler, for std::allocate_shared.
template <class T>
struct RecycledAllocator {
    using value_type = T;
    RecycledAllocator() = default;
    template <class U>
    RecycledAllocator(const RecycledAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(BlockRecycler::Take(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { BlockRecycler::Give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const RecycledAllocator<U>&) const noexcept { return true; }
};

}  // namespace platform
