// The heaviest frame of the campaign: all 60 levels at normal are played headless, drawn as
// for a window, and every frame's simulation and draw list is timed; the half second (30 frames) of highest mean names the level
// and wave. That level is then played again (the same seed plays the same frames) and the
// window measured on its own: its mean simulation time per frame (budget 1 ms on one core)
// and the heap allocations of its frames and of every frame of the level past its first
// second (budget none).
// With VEXORA_TRACE_ALLOCATIONS set, the call stacks of the replay's steady allocations go to
// stderr; VEXORA_HEAVIEST_LEVEL=N searches only level N.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "AllocationCount.h"
#include "CampaignPlay.h"

using bench_support::Allocations;
using bench_support::CampaignPlay;

namespace {

constexpr int kLevels = 60;
constexpr int kWindow = 30;
constexpr long kBoundFrames = 60L * 60 * 20;

struct Peak {
    int level = 0;
    int wave = 0;
    long firstFrame = 0;  // of the window, counted from the level's start
    double meanSeconds = 0.0;
};

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

uint64_t Seed(int level) { return 7000 + static_cast<uint64_t>(level); }

// Plays the level once, timing every frame; the window of highest mean.
Peak Search(int level) {
    CampaignPlay play(level, Seed(level), true);
    Peak peak;
    peak.level = level;
    std::array<double, kWindow> ring{};
    double sum = 0.0;
    while (play.started() && !play.won() && play.frames() < kBoundFrames) {
        play.Prepare();
        const auto start = std::chrono::steady_clock::now();
        play.Step();
        const double t = Seconds(start);
        const long f = play.frames() - 1;
        double& slot = ring[static_cast<size_t>(f % kWindow)];
        sum += t - slot;
        slot = t;
        if (f + 1 >= kWindow && sum / kWindow > peak.meanSeconds) {
            peak.meanSeconds = sum / kWindow;
            peak.firstFrame = f + 1 - kWindow;
            peak.wave = play.wave();
        }
    }
    return peak;
}

struct Measured {
    double meanSeconds = 0.0;
    double maxSeconds = 0.0;
    long windowAllocations = 0;
    long steadyAllocations = 0;
    long steadyFrames = 0;
};

// The level played again: the window's frames timed and its allocations counted.
Measured Replay(const Peak& peak, bool trace) {
    CampaignPlay play(peak.level, Seed(peak.level), true);
    Measured m;
    double sum = 0.0;
    while (!play.won() && play.frames() < kBoundFrames) {
        play.Prepare();
        const long f = play.frames();
        const long before = Allocations();
        if (trace && f >= 60) bench_support::TraceAllocations(true);
        const auto start = std::chrono::steady_clock::now();
        play.Step();
        const double t = Seconds(start);
        bench_support::TraceAllocations(false);
        const long allocated = Allocations() - before;
        if (f >= 60) {
            m.steadyAllocations += allocated;
            ++m.steadyFrames;
        }
        if (f >= peak.firstFrame && f < peak.firstFrame + kWindow) {
            sum += t;
            m.maxSeconds = std::max(m.maxSeconds, t);
            m.windowAllocations += allocated;
        }
    }
    m.meanSeconds = sum / kWindow;
    return m;
}

void BM_HeaviestCampaignFrame(benchmark::State& state) {
    Peak heaviest;
    Measured best;
    for (auto _ : state) {
        const char* only = std::getenv("VEXORA_HEAVIEST_LEVEL");
        const int first = only ? std::atoi(only) : 1;
        for (int level = first; level <= (only ? first : kLevels); ++level) {
            const Peak p = Search(level);
            if (p.meanSeconds > heaviest.meanSeconds) heaviest = p;
        }
        // The least of three plays: what the frames cost, not what the machine did meanwhile.
        for (int i = 0; i < 3; ++i) {
            const Measured m = Replay(heaviest, i == 0 && std::getenv("VEXORA_TRACE_ALLOCATIONS") != nullptr);
            if (i == 0 || m.meanSeconds < best.meanSeconds) best = m;
        }
        state.SetIterationTime(best.meanSeconds);
    }
    if (std::getenv("VEXORA_TRACE_ALLOCATIONS")) bench_support::PrintAllocationTraces();
    state.counters["level"] = heaviest.level;
    state.counters["wave"] = heaviest.wave;
    state.counters["sim_ms"] = best.meanSeconds * 1e3;
    state.counters["max_frame_ms"] = best.maxSeconds * 1e3;
    state.counters["allocs_in_window"] = static_cast<double>(best.windowAllocations);
    state.counters["allocs_per_steady_frame"] =
        best.steadyFrames ? static_cast<double>(best.steadyAllocations) / static_cast<double>(best.steadyFrames)
                          : 0.0;
}
BENCHMARK(BM_HeaviestCampaignFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
