#pragma once
// Counts the heap allocations of a benchmark program: include it in one source of the
// program, which then replaces the global allocator with a counting one.
//
// To find where they come from, a benchmark may trace a stretch of frames: between
// TraceAllocations(true) and TraceAllocations(false) every allocation's call stack is kept
// (in fixed storage, so the tracing allocates nothing itself), and PrintAllocationTraces()
// writes each distinct stack and its count to stderr, most frequent first. Addresses are given
// as offsets in the program, for addr2line -Cf -e <program>.
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace bench_support {
inline std::atomic<long> g_allocations{0};
inline long Allocations() { return g_allocations.load(std::memory_order_relaxed); }

struct AllocationTrace {
    static constexpr int kDepth = 24;
    static constexpr int kSlots = 4096;
    struct Stack {
        void* frames[kDepth];
        int depth;
        long count;
    };
    inline static Stack stacks[kSlots];
    inline static int used = 0;
    inline static bool on = false;
    inline static bool inside = false;

    static void Record() {
        if (!on || inside) return;
        inside = true;
        void* frames[kDepth];
        const int depth = backtrace(frames, kDepth);
        for (int i = 0; i < used; ++i) {
            Stack& s = stacks[i];
            if (s.depth == depth && std::memcmp(s.frames, frames, sizeof(void*) * depth) == 0) {
                ++s.count;
                inside = false;
                return;
            }
        }
        if (used < kSlots) {
            Stack& s = stacks[used++];
            std::memcpy(s.frames, frames, sizeof(void*) * depth);
            s.depth = depth;
            s.count = 1;
        }
        inside = false;
    }
};

inline void TraceAllocations(bool on) {
    if (on) {
        void* warm[2];
        backtrace(warm, 2);  // loads the unwinder before anything is traced
    }
    AllocationTrace::on = on;
}

inline void PrintAllocationTraces() {
    using T = AllocationTrace;
    std::sort(T::stacks, T::stacks + T::used,
              [](const T::Stack& a, const T::Stack& b) { return a.count > b.count; });
    for (int i = 0; i < T::used; ++i) {
        std::fprintf(stderr, "--- %ld allocations from:\n", T::stacks[i].count);
        std::fflush(stderr);
        backtrace_symbols_fd(T::stacks[i].frames, T::stacks[i].depth, STDERR_FILENO);
    }
}
}  // namespace bench_support

// GCC cannot see that the replacements pair up.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    bench_support::g_allocations.fetch_add(1, std::memory_order_relaxed);
    bench_support::AllocationTrace::Record();
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
