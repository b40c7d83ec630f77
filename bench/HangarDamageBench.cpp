// The two damage reads of the fighters' screens that every player bullet makes:
// GetDameFighter and DameIncrease, 10,000 calls each round. Reports the cost per call and the
// heap allocations per call, which should be none (the stored keys are built once). Budget:
// 100 ns a call.
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "progression/FormFighter.h"
#include "progression/FormTranformer.h"

using namespace platform;

namespace {

constexpr int kCalls = 10'000;

struct Screens {
    World world{WorldOptions{.echoLog = false}};
    FormFighter* fighters = nullptr;
    FormTranformer* transformers = nullptr;
    Screens() {
        GameObject& o = world.CreateObject("Hangar");
        fighters = &o.AddComponent<FormFighter>();
        transformers = &o.AddComponent<FormTranformer>();
        for (auto& info : transformers->infoTranforms) {
            info.dameIncreaseAfterUnlock = 20;
            info.dameIncreeseEachCardUpgrade = 5;
        }
        for (int i = 0; i < FormFighter::total_num_player; ++i) {
            const std::string n = std::to_string(i);
            Store::SetInt("power" + n, 10 + i);
            Store::SetInt("Transfomer" + n, i % 2);
            Store::SetInt("UpgradeTransform" + n, i);
        }
    }
};

template <class Read>
void Run(benchmark::State& state, Read read) {
    Screens s;
    float sum = 0.0f;
    for (int i = 0; i < kCalls; ++i) sum += read(s, i % 7);  // warm: keys built once
    const long before = bench_support::Allocations();
    long calls = 0;
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i) sum += read(s, i % 7);
        calls += kCalls;
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(calls);
    state.counters["seconds_per_call"] =
        benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_call"] = static_cast<double>(bench_support::Allocations() - before) / static_cast<double>(calls);
}

void BM_GetDameFighter(benchmark::State& state) {
    Run(state, [](Screens& s, int i) { return s.fighters->GetDameFighter(i); });
}
BENCHMARK(BM_GetDameFighter);

void BM_DameIncrease(benchmark::State& state) {
    Run(state, [](Screens& s, int i) { return s.transformers->DameIncrease(i); });
}
BENCHMARK(BM_DameIncrease);

}  // namespace
