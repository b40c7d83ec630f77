// 5,000 running tweens advanced once per iteration: the cost of the tween step per tween per
// frame. The tweens loop back and forth for ever, so every iteration moves all of them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/tween/TweenRunner.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

constexpr int kTweens = 5000;

template <class Start>
void RunTweens(benchmark::State& state, Start start) {
    WorldOptions o;
    o.echoLog = false;
    World world(o);
    for (int i = 0; i < kTweens; ++i) {
        Transform& t = world.CreateObject("mover").transform();
        t.SetPosition({static_cast<float>(i % 10), static_cast<float>(i / 10) * 0.01f, 0});
        start(t, i).SetLoops(-1, LoopType::Yoyo);
    }
    world.Step();  // every tween has started and taken its start value
    TweenRunner& runner = world.Module<TweenRunner>();
    auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        runner.Advance();
        benchmark::ClobberMemory();
    }
    std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - begin;
    state.counters["ns_per_tween"] = spent.count() / (static_cast<double>(state.iterations()) * kTweens);
}

void BM_MoveTweens(benchmark::State& state) {
    RunTweens(state, [](Transform& t, int i) {
        return Tweens::Move(t, {-3.0f, 4.0f + static_cast<float>(i % 7), 0}, 2.0f + static_cast<float>(i % 5));
    });
}
BENCHMARK(BM_MoveTweens)->Unit(benchmark::kMicrosecond);

void BM_PathTweens(benchmark::State& state) {
    const std::vector<Vector3> points{{2, 1, 0}, {0, 3, 0}, {-2, 1, 0}, {0, -1, 0}};
    RunTweens(state, [&](Transform& t, int i) {
        return Tweens::Path(t, points, 5.0f + static_cast<float>(i % 5), {.closed = true}).SetEase(Ease::Linear);
    });
}
BENCHMARK(BM_PathTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
