// A frame with 1,000 live pattern bullets, accelerating and turning, or homing on a moving
// target; with their drawing, and without it to show the simulation alone. Reports the cost
// per bullet; the pool must make nothing once warm.
#include <benchmark/benchmark.h>

#include <chrono>

#include "platform/bullets/CircleShot.h"
#include "platform/bullets/PatternBullet.h"
#include "platform/bullets/ShotController.h"
#include "platform/core/World.h"

using namespace platform;

namespace {

constexpr int kBullets = 1000;

void BM_PatternBullets(benchmark::State& state) {
    const bool homing = state.range(0) != 0;
    const bool drawn = state.range(1) != 0;
    WorldOptions o;
    o.echoLog = false;
    World world(o);
    GameObject& tmpl = world.CreateObject("enemy_bullet");
    tmpl.SetActive(false);
    GameObject& container = world.CreateObject("bullets");
    GameObject& ship = world.CreateObject("Player");
    ship.transform().SetPosition({0.0f, -4.0f, 0.0f});
    GameObject& gun = world.CreateObject("gun");
    auto& ctrl = gun.AddComponent<ShotController>();
    ctrl.bulletTemplate = &tmpl;
    ctrl.bulletParent = &container.transform();
    ctrl.loop = false;
    auto& ring = world.CreateObject("ring", &gun.transform()).AddComponent<CircleShot>();
    ring.bulletNum = kBullets;
    ring.bulletSpeed = 0.5f;
    ring.accelerationSpeed = 0.01f;
    ring.accelerationTurn = 5.0f;
    ring.bulletSprite = drawn ? "pattern_bullet" : "";
    ctrl.shotList.push_back({&ring, 0.0f});
    ctrl.StartShotRoutine();
    if (homing) {
        for (Transform* t : container.transform().children()) {
            auto* b = t->gameObject().GetComponent<PatternBullet>();
            BulletMotion m = b->motion();
            m.homingTarget = &ship.transform();
            m.homingAngleSpeed = 90.0f;
            b->Launch(m);
        }
    }
    world.Step();
    int frame = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        ship.transform().SetPosition({static_cast<float>(frame++ % 200) * 0.02f - 2.0f, -4.0f, 0.0f});
        world.Step();
    }
    std::chrono::duration<double> d = std::chrono::steady_clock::now() - start;
    state.counters["ns_per_bullet"] = d.count() * 1e9 / static_cast<double>(state.iterations()) / kBullets;
    state.counters["live"] = ctrl.pool().liveCount();
    state.counters["created"] = ctrl.pool().createdCount();
}
BENCHMARK(BM_PatternBullets)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->ArgNames({"homing", "drawn"})
    ->Unit(benchmark::kMicrosecond);

// Steady fire: a ring of 100 every frame, each bullet released after 10 frames, so about
// 1,000 are live and every frame takes 100 from the pool and gives 100 back.
void BM_PatternBulletsRecycled(benchmark::State& state) {
    WorldOptions o;
    o.echoLog = false;
    World world(o);
    GameObject& tmpl = world.CreateObject("enemy_bullet");
    tmpl.SetActive(false);
    GameObject& gun = world.CreateObject("gun");
    auto& ctrl = gun.AddComponent<ShotController>();
    ctrl.bulletTemplate = &tmpl;
    auto& ring = world.CreateObject("ring", &gun.transform()).AddComponent<CircleShot>();
    ring.bulletNum = 100;
    ring.useAutoRelease = true;
    ring.autoReleaseTime = 10.0f / 60.0f - 0.001f;
    ctrl.shotList.push_back({&ring, 0.0f});
    ctrl.StartShotRoutine();
    for (int i = 0; i < 30; ++i) world.Step();
    const int warm = ctrl.pool().createdCount();
    for (auto _ : state) world.Step();
    state.counters["live"] = ctrl.pool().liveCount();
    state.counters["created_after_warmup"] = ctrl.pool().createdCount() - warm;
}
BENCHMARK(BM_PatternBulletsRecycled)->Unit(benchmark::kMicrosecond);

}  // namespace
