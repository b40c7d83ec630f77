/*
 * Keeps freed blocks in linked lists, one for each size class, and hands out the last one freed
 * first. Take and Give each work out the class from the byte count, so a block must go back with
 * the size it was taken with.
 */
#include "platform/core/BlockRecycler.h"

#include <new>

namespace platform {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif

constexpr size_t kClasses = BlockRecycler::kLargest / BlockRecycler::kStep;

// The link is written into the free block itself, so keeping a block needs no further memory.
struct FreeBlock {
    FreeBlock* next;
};

// The free blocks of each class; they stay with the thread (and the program) for good.
struct FreeLists {
    FreeBlock* heads[kClasses] = {};
};

FreeLists& Lists() {
    thread_local FreeLists lists;
    return lists;
}

// 1 to 64 bytes give class 0, and 65 give class 1. Zero would wrap round to a huge index, so
// callers turn it away first.
size_t ClassOf(size_t bytes) { return (bytes + BlockRecycler::kStep - 1) / BlockRecycler::kStep - 1; }

}  // namespace

void* BlockRecycler::Take(size_t bytes) {
    if (!kRecycle || bytes == 0 || bytes > kLargest) return ::operator new(bytes);
    const size_t c = ClassOf(bytes);
    FreeBlock*& head = Lists().heads[c];
    if (FreeBlock* b = head) {
        head = b->next;
        return b;
    }
    // Allocates the full class size, as the block may later serve a larger request of its class.
    return ::operator new((c + 1) * kStep);
}

void BlockRecycler::Give(void* block, size_t bytes) noexcept {
    if (!block) return;
    if (!kRecycle || bytes == 0 || bytes > kLargest) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& head = Lists().heads[ClassOf(bytes)];
    head = new (block) FreeBlock{head};
}

void BlockRecycler::Stock(size_t bytes, size_t count) {
    if (!kRecycle || bytes == 0 || bytes > kLargest) return;
    const size_t c = ClassOf(bytes);
    size_t kept = 0;
    for (FreeBlock* b = Lists().heads[c]; b && kept < count; b = b->next) ++kept;
    for (; kept < count; ++kept) Give(::operator new((c + 1) * kStep), bytes);
}

}  // namespace platform
