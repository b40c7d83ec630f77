// The default gun at its power level against a heavy wave: 60 enemies in the five groups that
// take every hit without dying, about 300 shots in flight, each hit showing its spark, every
// shot and spark going back to the pool. Reports the shots' own work per frame (a frame with the
// gun firing minus one without) and the heap allocations of a warm frame, which should be none.
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "AllocationCount.h"
#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "battle/PlayerControll.h"
#include "foundation/ObjectPool.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "scene/BattleScene.h"
#include "weapons/Shoot_Player1_1.h"

using namespace platform;

namespace {

constexpr int kEnemies = 60;
constexpr int kGroups = 5;
constexpr int kWarmFrames = 240;
constexpr int kMeasuredFrames = 600;

// Volleys every frame, slow enough that about 300 shots are on their way at once.
constexpr float kFireRate = 0.0f;
constexpr float kSpeed = 10.0f;

struct Battle {
    World world;
    Done_GameController* c = nullptr;

    explicit Battle(const WorldOptions& o) : world(o) {
        c = &scene::BattleScene::Build(world);
        world.Step();
        c->ShowImagePlayer(0);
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
            }

        Shoot_Player1_1& gun = *c->game1_1;
        gun.fireRate = kFireRate;
        gun.speed = kSpeed;
    }

    int ShotsOut() const { return ObjectPool::CountSpawned(c->game1_1->bullet.get()); }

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

void BM_DefaultGunAtPowerLevel(benchmark::State& state) {
    WorldOptions o;
    o.echoLog = false;
    Battle battle(o);
    long allocations = 0, allocationsWithout = 0;
    double without = 0.0, with = 0.0;
    int shots = 0;
    for (auto _ : state) {
        battle.c->game1_1->TurnOffFire();
        battle.Frames(kWarmFrames, allocations);
        without = battle.Frames(kMeasuredFrames, allocationsWithout);
        battle.c->game1_1->pow();
        battle.Frames(kWarmFrames, allocations);
        shots = battle.ShotsOut();
        with = battle.Frames(kMeasuredFrames, allocations);
    }
    state.counters["shots_in_flight"] = shots;
    state.counters["frame_ms_without_shots"] = without * 1e3;
    state.counters["frame_ms_with_shots"] = with * 1e3;
    state.counters["shots_ms_per_frame"] = (with - without) * 1e3;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / kMeasuredFrames;
    state.counters["allocs_per_frame_without_shots"] = static_cast<double>(allocationsWithout) / kMeasuredFrames;
}
BENCHMARK(BM_DefaultGunAtPowerLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
