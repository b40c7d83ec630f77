// The heaviest pattern-boss fire in the authored scene with the ship present: the saw boss's
// daily group at tier 9, its counts raised until about 5,000 bullets are live, firing on.
// Reports the world step per frame (boss, controllers, bullets, contacts), with and without
// the draw list, and the heap allocations of a warm frame, which should be none. Beside it the
// level-16 boss's ring frame: three rings of 24 pooled 2D-body bullets at once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "AllocationCount.h"
#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "battle/PlayerControll.h"
#include "bosses/BossId.h"
#include "bosses/LV16_W10_BOSS.h"
#include "bosses/TheSawerChicken.h"
#include "foundation/ObjectPool.h"
#include "leveldata/ImportXML.h"
#include "platform/bullets/BaseShot.h"
#include "platform/bullets/HomingShot.h"
#include "platform/bullets/LinearShot.h"
#include "platform/bullets/NwayShot.h"
#include "platform/bullets/RandomShot.h"
#include "platform/bullets/RandomSpiralMultiShot.h"
#include "platform/bullets/SpiralMultiShot.h"
#include "platform/bullets/SpiralShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/World.h"
#include "platform/render/DrawList.h"
#include "scene/SceneBuilder.h"

using namespace platform;

namespace {

constexpr int kLiveTarget = 5000;

// The authored scene with the ship in place; it is not to die, but its contacts are made.
Done_GameController& Battle(World& world) {
    world.SetSceneBuilder(scene::BuildScene);
    world.LoadScene(scene::kMainScene);
    for (int i = 0; i < 60; ++i) world.Step();
    Done_GameController& c = *Done_GameController::Current;
    if (c.playerControll) c.playerControll->SetEnabled(false);
    c.player->SetActive(true);
    c.player->transform().SetPosition(Vector3(0.0f, -4.0f, 0.0f));
    Done_DestroyByContact::isDie = true;
    return c;
}

GameObject* SpawnBoss(Done_GameController& c, int id, int difficulty) {
    GameObject* tmpl = &(*c.thongtinwave->BossDone)[static_cast<size_t>(id)]->gameObject();
    GameObject* boss = ObjectPool::Spawn(tmpl, Vector3(0.0f, 3.0f, 0.0f));
    boss->GetComponent<Done_DestroyByContact>()->doKhoBoss = difficulty;
    return boss;
}

// A shot's count and the pauses inside its volley, raised together so the volley lasts as long.
struct Volley {
    int bullets = 0, ways = 0;
    float between = 0.0f, delayMin = 0.0f, delayMax = 0.0f;

    static Volley Of(BaseShot& s) {
        Volley v{s.bulletNum};
        if (auto* n = dynamic_cast<NwayShot*>(&s)) v.ways = n->wayNum;
        if (auto* l = dynamic_cast<LinearShot*>(&s)) v.between = l->betweenDelay;
        if (auto* h = dynamic_cast<HomingShot*>(&s)) v.between = h->betweenDelay;
        if (auto* p = dynamic_cast<SpiralShot*>(&s)) v.between = p->betweenDelay;
        if (auto* p = dynamic_cast<SpiralMultiShot*>(&s)) v.between = p->betweenDelay;
        if (auto* r = dynamic_cast<RandomShot*>(&s)) v.delayMin = r->randomDelayMin, v.delayMax = r->randomDelayMax;
        if (auto* r = dynamic_cast<RandomSpiralMultiShot*>(&s))
            v.delayMin = r->randomDelayMin, v.delayMax = r->randomDelayMax;
        return v;
    }
    void Raise(BaseShot& s, float f) const {
        s.bulletNum = std::max(1, static_cast<int>(std::lround(static_cast<float>(bullets) * f)));
        if (auto* n = dynamic_cast<NwayShot*>(&s)) n->wayNum = std::max(1, static_cast<int>(std::lround(static_cast<float>(ways) * f)));
        if (auto* l = dynamic_cast<LinearShot*>(&s)) l->betweenDelay = between / f;
        if (auto* h = dynamic_cast<HomingShot*>(&s)) h->betweenDelay = between / f;
        if (auto* p = dynamic_cast<SpiralShot*>(&s)) p->betweenDelay = between / f;
        if (auto* p = dynamic_cast<SpiralMultiShot*>(&s)) p->betweenDelay = between / f;
        if (auto* r = dynamic_cast<RandomShot*>(&s)) r->randomDelayMin = delayMin / f, r->randomDelayMax = delayMax / f;
        if (auto* r = dynamic_cast<RandomSpiralMultiShot*>(&s))
            r->randomDelayMin = delayMin / f, r->randomDelayMax = delayMax / f;
    }
};

void StepSeconds(World& world, double s) {
    for (int i = 0; i < static_cast<int>(s * 60.0); ++i) world.Step();
}

void BM_PatternBossDailyTier9(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    WorldOptions o;
    o.echoLog = false;
    World world(o);
    // Undrawn as a headless run: the world's step then emits no draw items. Drawn, the step
    // itself builds and sorts the frame's list, as for a window.
    auto& list = world.Module<DrawList>();
    list.SetWatched(drawn);
    Done_GameController& c = Battle(world);
    c.typePlay = TypePlay::dailyChallengerFree;
    GameObject* boss = SpawnBoss(c, BossId::TheSawerChicken, 9);
    auto& saw = *boss->GetComponent<TheSawerChicken>();
    ShotController& daily = *saw.templateBoss.shotCtrl;
    StepSeconds(world, 2.3);
    boss->GetComponent<Done_DestroyByContact>()->SetCurrentHealth(1.0e12f);  // it fights on

    // Raise every count by one factor until about 5,000 are live; a volley keeps its length.
    std::vector<Volley> authored;
    for (const ShotInfo& e : daily.shotList) authored.push_back(Volley::Of(*e.shotObj));
    float factor = 1.0f;
    for (int round = 0; round < 4; ++round) {
        StepSeconds(world, 10.0);
        const int live = daily.pool().liveCount();
        if (live > 0) factor *= static_cast<float>(kLiveTarget) / static_cast<float>(live);
        for (size_t i = 0; i < authored.size(); ++i) authored[i].Raise(*daily.shotList[i].shotObj, factor);
    }
    StepSeconds(world, 12.0);
    const int created = daily.pool().createdCount();

    long allocations = 0, frames = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const long before = bench_support::Allocations();
        const auto start = std::chrono::steady_clock::now();
        world.Step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += bench_support::Allocations() - before;
        ++frames;
    }
    state.counters["live"] = daily.pool().liveCount();
    state.counters["created_while_measured"] = daily.pool().createdCount() - created;
    state.counters["count_factor"] = factor;
    state.counters["ms_per_frame"] = seconds * 1e3 / static_cast<double>(frames);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_PatternBossDailyTier9)->Arg(0)->Arg(1)->ArgName("drawn")->Unit(benchmark::kMillisecond);

// The level-16 ring attack: 72 bullets from the pool in one frame, handed back between frames.
void BM_Level16RingFrame(benchmark::State& state) {
    WorldOptions o;
    o.echoLog = false;
    World world(o);
    Done_GameController& c = Battle(world);
    GameObject* boss = SpawnBoss(c, BossId::LV16_W10_BOSS, 0);
    auto& lv16 = *boss->GetComponent<LV16_W10_BOSS>();
    world.Step();
    lv16.SetEnabled(false);  // only the bench fires
    GameObject* bullet = lv16.shot1.get();
    // Warm the pool to the rings' size.
    lv16.Fire1();
    world.Step();
    ObjectPool::RecycleAll(bullet);
    world.Step();
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        const long before = bench_support::Allocations();
        lv16.Fire1();
        world.Step();
        allocations += bench_support::Allocations() - before;
        ++frames;
        state.PauseTiming();
        ObjectPool::RecycleAll(bullet);
        state.ResumeTiming();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_Level16RingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
