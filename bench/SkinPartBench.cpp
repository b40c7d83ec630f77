// A fighter bullet's look on each spawn: SetSkin's activation with damage, trail and picture,
// 10,000 activations a round, with the skin worn, tried on a test flight, or not worn.
// Reports the cost per activation and the heap allocations per activation, which should be
// none (each part builds its wear key once). Budget: 200 ns an activation.
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/store/Store.h"
#include "progression/ControlSkin.h"
#include "progression/SetSkin.h"
#include "weapons/Move_type0.h"

using namespace platform;

namespace {

constexpr int kActivations = 10'000;

enum class Look { Default, Worn, Trial };

struct Bullet {
    World world{WorldOptions{.echoLog = false}};
    ControlSkin* skins = nullptr;
    Move_type0* hit = nullptr;
    SetSkin* skin = nullptr;
    explicit Bullet(Look look) {
        skins = &world.CreateObject("Skins").AddComponent<ControlSkin>();
        GameObject& o = world.CreateObject("Shot");
        o.SetActive(false);
        o.AddComponent<SpriteRenderer>("bullet red");
        o.AddComponent<TrailRenderer>().material = Material("trail yellow");
        hit = &o.AddComponent<Move_type0>();
        skin = &o.AddComponent<SetSkin>();
        skin->loaimaybay = 2;
        skin->namePlayerPreftMoi = ControlSkin::WearKey(2);
        skin->isSetDame = true;
        skin->heSoDameSkin = 1.2f;
        skin->isTrai = true;
        skin->vang = Material("trail yellow");
        skin->xanh = Material("trail blue");
        skin->isdan = true;
        skin->anhmacdinh = "bullet red";
        skin->anhskin = "bullet gold";
        if (look == Look::Worn) Store::SetInt("mactype2", 1);
        if (look == Look::Trial) skins->sohieuskinTamthoi[2] = 1;
        o.SetActive(true);  // creation: the part looks up its renderers and pictures once
    }
};

void Run(benchmark::State& state, Look look) {
    Bullet b(look);
    for (int i = 0; i < kActivations; ++i) b.skin->OnActivate();  // warm
    const long before = bench_support::Allocations();
    long activations = 0;
    for (auto _ : state) {
        for (int i = 0; i < kActivations; ++i) {
            b.hit->damemage = 10.0f;  // the pool's restore
            b.skin->OnActivate();
        }
        activations += kActivations;
    }
    benchmark::DoNotOptimize(b.hit->damemage);
    state.SetItemsProcessed(activations);
    state.counters["seconds_per_activation"] = benchmark::Counter(
        static_cast<double>(activations), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_activation"] =
        static_cast<double>(bench_support::Allocations() - before) / static_cast<double>(activations);
}

void BM_SkinPartDefault(benchmark::State& state) { Run(state, Look::Default); }
void BM_SkinPartWorn(benchmark::State& state) { Run(state, Look::Worn); }
void BM_SkinPartTrial(benchmark::State& state) { Run(state, Look::Trial); }
BENCHMARK(BM_SkinPartDefault);
BENCHMARK(BM_SkinPartWorn);
BENCHMARK(BM_SkinPartTrial);

}  // namespace
