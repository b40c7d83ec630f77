// Start-up to the first frame: a fresh world, the authored scene, one frame.
#include <benchmark/benchmark.h>

#include "platform/core/World.h"
#include "scene/SceneBuilder.h"

using namespace platform;

namespace {

void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        WorldOptions o;
        o.echoLog = false;
        World world(o);
        world.SetSceneBuilder(scene::BuildScene);
        world.LoadScene(scene::kMainScene);
        world.Step();
        benchmark::DoNotOptimize(world.objects().size());
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
