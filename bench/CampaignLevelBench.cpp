// Every campaign level with its boss (a big one every fourth level, a mini-boss on the others),
// played headless from its start to its victory, undrawn as a headless run is; a sample of the
// boss levels alone hid the meteor showers' allocations. Reports the ratio of game time to wall
// time (the budget is at least 100 times real time) and the heap allocations of its frames once
// the first second is past (budget none).
// With VEXORA_TRACE_ALLOCATIONS set, the call stacks of those allocations go to stderr.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "AllocationCount.h"
#include "CampaignPlay.h"

using bench_support::Allocations;
using bench_support::TraceAllocations;
using bench_support::CampaignPlay;

namespace {

constexpr long kBoundFrames = 60L * 60 * 20;  // twenty minutes of game time

void BM_CampaignLevelWithBoss(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    double game = 0.0, wall = 0.0;
    long allocations = 0, steadyFrames = 0;
    bool won = true;
    int waves = 0;
    const bool trace = std::getenv("VEXORA_TRACE_ALLOCATIONS") != nullptr;
    for (auto _ : state) {
        CampaignPlay play(level, 4000 + static_cast<uint64_t>(level), false);
        if (!play.started()) {
            state.SkipWithError("the level did not start");
            return;
        }
        waves = play.waves();
        const auto start = std::chrono::steady_clock::now();
        while (!play.won() && play.frames() < kBoundFrames) {
            play.Prepare();
            const long before = Allocations();
            const bool steady = play.frames() >= 60;
            if (trace && steady) TraceAllocations(true);
            play.Step();
            if (trace) TraceAllocations(false);
            if (steady) {
                allocations += Allocations() - before;
                ++steadyFrames;
            }
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        game += play.gameSeconds();
        won = won && play.won();
        state.SetIterationTime(wall);
    }
    if (trace) bench_support::PrintAllocationTraces();
    state.counters["waves"] = waves;
    state.counters["won"] = won ? 1 : 0;
    state.counters["game_s"] = game / static_cast<double>(state.iterations());
    state.counters["x_real_time"] = game / wall;
    state.counters["allocs_per_frame"] =
        steadyFrames ? static_cast<double>(allocations) / static_cast<double>(steadyFrames) : 0.0;
}
BENCHMARK(BM_CampaignLevelWithBoss)->DenseRange(1, 60, 1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
