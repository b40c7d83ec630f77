// The timed-reward holder's frame step in the authored scene: the play-time count and the six
// timer labels, four of them counting down. It runs in battle too. Reports the cost per step
// and the heap allocations per step once warm, which should be none (a label is rewritten only
// when its text changes). Budget: 2 us per step.
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "battle/Done_GameController.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progression/watchtoEarnCoins.h"
#include "scene/BattleScene.h"

using namespace platform;

namespace {

void BM_RewardHolderFrameStep(benchmark::State& state) {
    World world(WorldOptions{.echoLog = false});
    Done_GameController& c = scene::BattleScene::Build(world);
    world.Step();
    watchtoEarnCoins& h = *c.watchToEarnCoin;
    h.Click();
    h.Click2();
    h.Click3();
    h.VideoLucKyWheel();
    for (int i = 0; i < 10; ++i) h.OnFrame();
    const long before = bench_support::Allocations();
    long steps = 0;
    for (auto _ : state) {
        h.OnFrame();
        ++steps;
    }
    state.counters["allocs_per_step"] =
        steps ? static_cast<double>(bench_support::Allocations() - before) / static_cast<double>(steps) : 0.0;
}
BENCHMARK(BM_RewardHolderFrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace
