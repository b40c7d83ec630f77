// A dense formation wave in the authored scene with null backends: 105 members (three
// 35-member formations' worth, flown as kind 1 with 21 members a group) through the entrance
// and into option 1's circling dives, every member firing single shots and both volleys; and
// kind 50's 32 members through its seven released sub-groups into the same dives.
// Reports the time of a world step and the heap allocations of a steady one, which should be
// none. Budget: at most 0.5 ms a step on one core. Kind 28's 35-member loop and kind 39's
// 35-member glide are measured the same way, within the same budget.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <memory>
#include <vector>

#include "AllocationCount.h"
#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "battle/EnemyLevel1_2.h"
#include "battle/PlayerControll.h"
#include "enemies/Enemyshoot1.h"
#include "enemies/LV1_W1_ALL.h"
#include "platform/bullets/ShotController.h"
#include "foundation/ObjectPool.h"
#include "leveldata/ImportXML.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "scene/SceneBuilder.h"

using namespace platform;

namespace {

constexpr int kPerGroup = 21;

// Builds a wave of formation `kind` with `rows` members per group and flies it for
// `entranceSteps` (kind 1: until the option's dives run); returns the seconds per step of the
// entrance.
double FlyIn(World& world, int kindNumber, std::vector<int> rows, int entranceSteps, int option) {
    world.SetSceneBuilder(scene::BuildScene);
    world.LoadScene(scene::kMainScene);
    for (int i = 0; i < 60; ++i) world.Step();
    Done_GameController& c = *Done_GameController::Current;
    Store::SetInt("TutorialStart", 1);
    c.playerControll->SetEnabled(false);
    c.player->SetActive(true);
    c.player->transform().SetPosition(Vector3(0.0f, -4.0f, 0.0f));
    c.Game_state = true;
    // The ship cannot die here, so every step stays a battle step.
    Done_DestroyByContact::isDie = true;

    ImportXML& table = *c.thongtinwave;
    GameObject& container = world.CreateObject("Wave");
    world.CreateObject("Title", &container.transform()).SetActive(false);
    auto& spawner = *ObjectPool::Spawn(table.Taoga.get(), &container.transform(), true)->GetComponent<EnemyLevel1_2>();
    spawner.Done = (*table.chickenDone)[0];
    spawner.k = rows;
    spawner.health = 1000000;
    spawner.xaxsuat_raqua = std::make_shared<std::array<float, 9>>();
    spawner.isdanduoi = 0;
    spawner.israndom = spawner.isall = true;
    // Rates of a late campaign wave: about 500 enemy bullets alive at a time.
    spawner.max = 20.0f;
    spawner.firerate = 12.0f;
    spawner.speed = -4.0f;
    GameObject& formation = *ObjectPool::Spawn(table.typeMoveEnemy[kindNumber].get(), &container.transform(), true);
    auto& kind = *formation.GetComponent<LV1_W1_ALL>();
    kind.SetTime(3.0f, 0, option);
    spawner.gameObject().SetActive(true);
    // Every member fires both volleys too.
    for (const auto& group : c.groupenemy)
        for (int i = 0; i < group->transform().childCount(); ++i)
            if (auto* fire = group->transform().GetChild(i)->gameObject().GetComponent<Enemyshoot1>()) {
                fire->Duoi(3, 2.0f, 0.0f, 4.0f, 6.0f);
                fire->nhieutia(3, 2.0f, 3, 6.0f);
            }
    world.Step();
    formation.SetActive(true);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < entranceSteps; ++i) world.Step();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / entranceSteps;
}

void Measure(benchmark::State& state, int kind, const std::vector<int>& rows, int entranceSteps, int option = 1) {
    WorldOptions o;
    o.echoLog = false;
    World world(o);
    const double entrance = FlyIn(world, kind, rows, entranceSteps, option);
    // Let the pools reach their size under the dives and the fire.
    for (int i = 0; i < 600; ++i) world.Step();
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        const long before = bench_support::Allocations();
        world.Step();
        allocations += bench_support::Allocations() - before;
        ++frames;
    }
    int members = 0;
    for (const auto& group : Done_GameController::Current->groupenemy) members += group->transform().childCount();
    state.counters["members"] = members;
    int bullets = 0;
    for (const auto& group : Done_GameController::Current->groupenemy)
        for (int i = 0; i < group->transform().childCount(); ++i)
            if (auto* fire = group->transform().GetChild(i)->gameObject().GetComponent<Enemyshoot1>())
                for (auto* volley : {fire->Danduoi.get(), fire->DanNhieutia.get()})
                    if (volley) bullets += volley->pool().liveCount();
    state.counters["volley_bullets"] = bullets;
    state.counters["entrance_ms_per_step"] = entrance * 1000.0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    Done_DestroyByContact::isDie = false;
}

void BM_DenseFormationStep(benchmark::State& state) {
    Measure(state, 1, std::vector<int>(5, kPerGroup), 60 * 17);  // the rows' entrance and the first dives
}
BENCHMARK(BM_DenseFormationStep)->Unit(benchmark::kMicrosecond);

// Kind 28's snake: 35 members joining the endless loop one every 0.2 s, all on it after 7 s.
void BM_Kind28LoopStep(benchmark::State& state) { Measure(state, 28, {35}, 60 * 8); }
BENCHMARK(BM_Kind28LoopStep)->Unit(benchmark::kMicrosecond);

// Kind 39's stack of 35 gliding into its figure, then option 2's two circling groups diving.
void BM_KindThirtyNineStep(benchmark::State& state) { Measure(state, 39, {35}, 60 * 17, 2); }
BENCHMARK(BM_KindThirtyNineStep)->Unit(benchmark::kMicrosecond);

// Kind 50's figure: 32 members of group 0, released along their recorded paths.
void BM_KindFiftyFormationStep(benchmark::State& state) { Measure(state, 50, {32}, 60 * 17); }
BENCHMARK(BM_KindFiftyFormationStep)->Unit(benchmark::kMicrosecond);

}  // namespace
