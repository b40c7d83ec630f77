// A level start's build and a level end's teardown in the authored scene: the whole wave tree of
// the longest campaign level spawned from the pool and handed back.
#include <benchmark/benchmark.h>

#include "battle/Done_GameController.h"
#include "leveldata/ImportXML.h"
#include "platform/core/World.h"
#include "scene/SceneBuilder.h"

using namespace platform;

namespace {

void BM_BuildAndTearDownLevel60(benchmark::State& state) {
    WorldOptions o;
    o.echoLog = false;
    World world(o);
    world.SetSceneBuilder(scene::BuildScene);
    world.LoadScene(scene::kMainScene);
    for (int i = 0; i < 60; ++i) world.Step();
    Done_GameController& c = *Done_GameController::Current;
    c.mandangchon = 59;
    int objects = 0;
    for (auto _ : state) {
        c.SinhWave(*c.thongtinwave);
        objects = 0;
        for (int w = 0; w < c.Lv->transform().childCount(); ++w)
            objects += 1 + c.Lv->transform().GetChild(w)->childCount();
        c.Disable_levelmap();
    }
    state.counters["tree_objects"] = objects;
}
BENCHMARK(BM_BuildAndTearDownLevel60)->Unit(benchmark::kMicrosecond);

}  // namespace
