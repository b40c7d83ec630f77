// A frame of 2,000 objects, each with one component doing a little arithmetic in OnFrame,
// against the same arithmetic in a plain loop. Reports the engine's cost per component.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/core/World.h"

using namespace platform;

namespace {

constexpr int kObjects = 2000;

struct Work {
    float x = 1, v = 0.5f, acc = 0;
    void Step() {
        v = v * 0.99f + 0.01f;
        x += v * (1.0f / 60.0f);
        acc += x * 0.5f;
    }
};

struct Mover : Behaviour<Mover> {
    Work w;
    void OnFrame() override { w.Step(); }
};

// Seconds per frame of the plain loop, measured beside the engine so the two can be compared.
double PlainLoopSeconds(int frames) {
    std::vector<Work> works(kObjects);
    auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        for (auto& w : works) w.Step();
        benchmark::ClobberMemory();
    }
    std::chrono::duration<double> d = std::chrono::steady_clock::now() - start;
    return d.count() / frames;
}

void BM_EngineFrame(benchmark::State& state) {
    WorldOptions o;
    o.echoLog = false;
    World world(o);
    for (int i = 0; i < kObjects; ++i) world.CreateObject("m").AddComponent<Mover>();
    world.Step();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) world.Step();
    std::chrono::duration<double> d = std::chrono::steady_clock::now() - start;
    double enginePerFrame = d.count() / static_cast<double>(state.iterations());
    state.counters["ns_per_component"] = enginePerFrame * 1e9 / kObjects;
    state.counters["ratio_to_plain_loop"] = enginePerFrame / PlainLoopSeconds(2000);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainLoop(benchmark::State& state) {
    std::vector<Work> works(kObjects);
    for (auto _ : state) {
        for (auto& w : works) w.Step();
        benchmark::ClobberMemory();
    }
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kObjects,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
