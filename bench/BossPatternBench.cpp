// The heaviest pattern-boss fire in the authored scene with the ship present: the saw boss's
// daily group at tier 9, its counts raised until about 5,000 bullets are live, firing on.
// Reports the world step per frame (boss, controllers, bullets, contacts), with and without
// the draw list, and the heap allocations of a warm frame, which should be none. Beside it the
// level-16 boss's ring frame: three rings of 24 pooled 2D-body bullets at once.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "battle/PlayerControll.h"
#include "bosses/BossId.h"
#include "bosses/LV16_W10_BOSS.h"
#include "bosses/TheSawerChicken.h"
#include "foundation/ObjectPool.h"
#include "leveldata/ImportXML.h"
#include "platform/bullets/BaseShot.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/World.h"
#include "platform/render/DrawList.h"
#include "scene/SceneBuilder.h"

namespace {
std::atomic<long> g_allocations{0};
}

// Counting replacements of the global allocator; GCC cannot see that they pair up.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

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

void StepSeconds(World& world, double s) {
    for (int i = 0; i < static_cast<int>(s * 60.0); ++i) world.Step();
}

void BM_PatternBossDailyTier9(benchmark::State& state) {
    const bool drawn = state.range(0) != 0;
    WorldOptions o;
    o.echoLog = false;
    World world(o);
    Done_GameController& c = Battle(world);
    c.typePlay = TypePlay::dailyChallengerFree;
    GameObject* boss = SpawnBoss(c, BossId::TheSawerChicken, 9);
    auto& saw = *boss->GetComponent<TheSawerChicken>();
    ShotController& daily = *saw.templateBoss.shotCtrl;
    StepSeconds(world, 2.3);
    boss->GetComponent<Done_DestroyByContact>()->SetCurrentHealth(1.0e12f);  // it fights on

    // Raise every count by one factor until about 5,000 are live.
    std::vector<int> authored;
    for (const ShotInfo& e : daily.shotList) authored.push_back(e.shotObj->bulletNum);
    float factor = 1.0f;
    for (int round = 0; round < 3; ++round) {
        StepSeconds(world, 8.0);
        const int live = daily.pool().liveCount();
        if (live > 0) factor *= static_cast<float>(kLiveTarget) / static_cast<float>(live);
        for (size_t i = 0; i < authored.size(); ++i)
            daily.shotList[i].shotObj->bulletNum = std::max(1, static_cast<int>(std::lround(authored[i] * factor)));
    }
    StepSeconds(world, 8.0);

    auto& list = world.Module<DrawList>();
    long allocations = 0, frames = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        const long before = g_allocations.load();
        const auto start = std::chrono::steady_clock::now();
        world.Step();
        if (drawn) list.Draw();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += g_allocations.load() - before;
        ++frames;
    }
    state.counters["live"] = daily.pool().liveCount();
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
        const long before = g_allocations.load();
        lv16.Fire1();
        world.Step();
        allocations += g_allocations.load() - before;
        ++frames;
        state.PauseTiming();
        ObjectPool::RecycleAll(bullet);
        state.ResumeTiming();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_Level16RingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
