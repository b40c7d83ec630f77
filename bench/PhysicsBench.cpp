// One physics step of the heaviest wave: 60 enemies, 300 player bullets and 500 enemy bullets,
// all moved by their transforms (no rigid bodies), with contact hooks counting the hits.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld2D.h"

using namespace platform;

namespace {

constexpr int kEnemies = 60, kShots = 300, kEnemyShots = 500;
constexpr int kPlayer = 8, kShotLayer = 9, kEnemyLayer = 10, kEnemyShotLayer = 11;

// Shared by the hooks of every object, so it counts hook calls rather than pairs; the benchmark
// zeroes it before its timed loop.
int g_hits = 0;

struct HitCounter : Behaviour<HitCounter> {
    void OnTriggerEnter(Collider2D&) override { ++g_hits; }
};

// Drifts along a closed loop so that contacts begin and end all the time.
struct Drift {
    Transform* t;
    float x0, y0, vx, vy;
};

// The place is worked out from the start values and the total time, not added up step by step.
// With x0 = 1, vx = 2 and time = 0.5 the sum is 32, fmod by 6 leaves 2, and x is -1.
void Place(Drift& d, float time) {
    float x = std::fmod(d.x0 + d.vx * time + 30.0f, 6.0f) - 3.0f;
    float y = std::fmod(d.y0 + d.vy * time + 50.0f, 10.0f) - 5.0f;
    d.t->SetPosition({x, y, 0});
}

void BM_BattleStep(benchmark::State& state) {
    WorldOptions o;
    o.echoLog = false;
    World world(o);
    auto& physics = world.Module<PhysicsWorld2D>();
    // Every pairing of the four layers, each with itself too, is switched off first; the three
    // calls below then reopen the pairs that count, so they must come after.
    for (int a : {kShotLayer, kEnemyLayer, kEnemyShotLayer, kPlayer}) {
        for (int b : {kShotLayer, kEnemyLayer, kEnemyShotLayer, kPlayer}) physics.IgnoreLayerCollision(a, b, true);
    }
    physics.IgnoreLayerCollision(kShotLayer, kEnemyLayer, false);
    physics.IgnoreLayerCollision(kEnemyShotLayer, kPlayer, false);
    physics.IgnoreLayerCollision(kEnemyLayer, kPlayer, false);

    GameObject& bullets = world.CreateObject("bullets");
    std::vector<Drift> drifts;
    // A fixed seed gives each run the same layout and speeds.
    unsigned seed = 7;
    auto rnd = [&seed](float lo, float hi) {
        // Unsigned overflow wraps by definition. Sixteen bits of the seed are scaled so that 0
        // gives lo and 65535 gives hi.
        seed = seed * 1103515245u + 12345u;
        return lo + (hi - lo) * static_cast<float>((seed >> 8) & 0xffff) / 65535.0f;
    };
    auto spawn = [&](const char* name, int layer, float radius, int count, float speed, Transform* parent) {
        for (int i = 0; i < count; ++i) {
            GameObject& go = world.CreateObject(name, parent);
            go.SetLayer(layer);
            auto& c = go.AddComponent<CircleCollider2D>();
            c.SetRadius(radius);
            c.SetTrigger(true);
            go.AddComponent<HitCounter>();
            // A braced list is evaluated left to right, which fixes the order of the four draws.
            drifts.push_back({&go.transform(), rnd(-3, 3), rnd(-5, 5), rnd(-speed, speed), rnd(-speed, speed)});
        }
    };
    spawn("enemy", kEnemyLayer, 0.35f, kEnemies, 0.5f, nullptr);
    spawn("shot", kShotLayer, 0.08f, kShots, 8.0f, &bullets.transform());
    spawn("egg", kEnemyShotLayer, 0.1f, kEnemyShots, 2.0f, &bullets.transform());
    spawn("ship", kPlayer, 0.3f, 1, 1.0f, nullptr);

    float time = 0;
    // An untimed step before any Place call; its hits are dropped by the reset below.
    physics.FixedStep(0.02f);
    g_hits = 0;
    int steps = 0;
    for (auto _ : state) {
        // Moving the 861 objects stays outside the measured time.
        state.PauseTiming();
        time += 0.02f;
        for (Drift& d : drifts) Place(d, time);
        state.ResumeTiming();
        physics.FixedStep(0.02f);
        ++steps;
    }
    state.counters["hits_per_step"] = static_cast<double>(g_hits) / std::max(steps, 1);
    state.counters["touching"] = physics.touchingPairCount();
}
BENCHMARK(BM_BattleStep)->Unit(benchmark::kMicrosecond);

}  // namespace
