// The missile gun of fighter 3 and the rapid gun of fighter 6 at their power levels against a
// heavy wave: 60 enemies in the five groups that take every hit without dying, every missile
// searching its candidates each frame. Reports each weapon's own work per frame (a frame with the
// weapon firing minus one without), its shots in flight and the heap allocations of a warm frame,
// which should be none.
#include <benchmark/benchmark.h>

#include <ctime>
#include <functional>
#include <vector>

#include "AllocationCount.h"
#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "battle/PlayerControll.h"
#include "foundation/ObjectPool.h"
#include "platform/core/World.h"
#include "scene/BattleScene.h"
#include "weapons/ShootPlayer3_1.h"
#include "weapons/Shoot_Player7.h"
#include "weapons/Turn_Off_Fire.h"

using namespace platform;

namespace {

constexpr int kEnemies = 60;
constexpr int kGroups = 5;
constexpr int kWarmFrames = 300;
constexpr int kMeasuredFrames = 600;

struct Battle {
    World world;
    Done_GameController* c = nullptr;

    Battle(const WorldOptions& o, int fighter) : world(o) {
        c = &scene::BattleScene::Build(world);
        world.Step();
        c->ShowImagePlayer(fighter);
        c->loaibaybay = fighter;
        c->playerControll->SetEnabled(false);
        c->player->SetActive(true);
        c->player->transform().SetPosition(Vector3(0.0f, -4.0f, 0.0f));
        c->playerdied = false;
        c->Game_state = true;

        // Rows of enemies across the upper half, one group per row; they never die.
        GameObject* enemy = &c->ParentOfEffect->parent()->Find("Templates/chickenDone")->gameObject();
        const int perGroup = kEnemies / kGroups;
        for (int g = 0; g < kGroups; ++g)
            for (int i = 0; i < perGroup; ++i) {
                const Vector3 at(-2.2f + 4.4f * static_cast<float>(i) / static_cast<float>(perGroup - 1),
                                 1.0f + 0.7f * static_cast<float>(g), 0.0f);
                GameObject* copy = ObjectPool::Spawn(enemy, &c->groupenemy[g]->transform(), at, Quaternion::identity());
                copy->transform().SetPosition(at);
                copy->GetComponent<Done_DestroyByContact>()->SetCurrentHealth(1.0e12f);
            }
    }

    Turn_Off_Fire& Weapon(int fighter) const { return *c->TurnOf[fighter]; }

    // Seconds of this thread's processor time per frame over `frames`, so that other work on
    // the machine does not count, and the allocations they made.
    double Frames(int frames, long& allocations) {
        const long before = bench_support::Allocations();
        const double start = ThreadSeconds();
        for (int i = 0; i < frames; ++i) world.Step();
        const double seconds = ThreadSeconds() - start;
        allocations = bench_support::Allocations() - before;
        return seconds / frames;
    }

    static double ThreadSeconds() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
};

void Run(benchmark::State& state, int fighter, const std::function<int(const Battle&)>& shotsOut) {
    WorldOptions o;
    o.echoLog = false;
    Battle battle(o, fighter);
    long allocations = 0, allocationsWithout = 0;
    double without = 0.0, with = 0.0;
    int shots = 0;
    for (auto _ : state) {
        battle.Weapon(fighter).TurnOffFire();
        battle.Frames(kWarmFrames, allocations);
        without = battle.Frames(kMeasuredFrames, allocationsWithout);
        battle.Weapon(fighter).pow();
        battle.Frames(kWarmFrames, allocations);
        shots = shotsOut(battle);
        with = battle.Frames(kMeasuredFrames, allocations);
    }
    state.counters["shots_in_flight"] = shots;
    state.counters["frame_ms_without_shots"] = without * 1e3;
    state.counters["frame_ms_with_shots"] = with * 1e3;
    state.counters["shots_ms_per_frame"] = (with - without) * 1e3;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / kMeasuredFrames;
    state.counters["allocs_per_frame_without_shots"] = static_cast<double>(allocationsWithout) / kMeasuredFrames;
}

void BM_MissileGunAtPowerLevel(benchmark::State& state) {
    Run(state, 3, [](const Battle& b) {
        const ShootPlayer3_1& gun = *b.c->game3_1;
        return ObjectPool::CountSpawned(gun.dan.get()) + ObjectPool::CountSpawned(gun.dan1_1.get());
    });
}
BENCHMARK(BM_MissileGunAtPowerLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RapidGunAtPowerLevel(benchmark::State& state) {
    Run(state, 6, [](const Battle& b) {
        const Shoot_Player7& gun = *b.c->game7;
        return ObjectPool::CountSpawned(gun.dan1.get()) + ObjectPool::CountSpawned(gun.dan3.get());
    });
}
BENCHMARK(BM_RapidGunAtPowerLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
