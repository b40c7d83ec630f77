// A battle frame's worth of pool traffic: 1,000 pooled copies spawned and recycled again,
// through the activating form the game uses for shots and through the inactive form that
// builds wave trees. Once warm, the pool makes no objects.
#include <benchmark/benchmark.h>

#include <vector>

#include "foundation/ObjectPool.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

namespace {

constexpr int kCopies = 1000;

void BM_SpawnAndRecycle(benchmark::State& state) {
    const bool activating = state.range(0) != 0;
    WorldOptions o;
    o.echoLog = false;
    World world(o);
    GameObject& bullet = world.CreateObject("player_bullet");
    bullet.AddComponent<SpriteRenderer>("player_bullet");
    GameObject& holder = world.CreateObject("ObjectPool");
    holder.SetActive(false);
    ObjectPool& pool = holder.AddComponent<ObjectPool>();
    pool.startupPools.push_back({kCopies, &bullet});
    holder.SetActive(true);
    GameObject& parent = world.CreateObject("bullets");

    std::vector<GameObject*> out;
    out.reserve(kCopies);
    const size_t objectsBefore = world.objects().size();
    for (auto _ : state) {
        for (int i = 0; i < kCopies; ++i) {
            const Vector3 at(static_cast<float>(i % 10) * 0.5f, static_cast<float>(i / 10) * 0.1f, 0.0f);
            out.push_back(activating ? ObjectPool::Spawn(&bullet, at, Quaternion::identity())
                                     : ObjectPool::Spawn(&bullet, &parent.transform(), false));
        }
        world.Step();
        for (GameObject* copy : out) ObjectPool::Recycle(copy);
        out.clear();
    }
    if (world.objects().size() != objectsBefore) state.SkipWithError("the pool made new objects");
    state.SetItemsProcessed(state.iterations() * kCopies);
}

}  // namespace

BENCHMARK(BM_SpawnAndRecycle)->ArgName("activating")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
