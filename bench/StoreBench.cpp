// The stored player state: 10,000 key writes within one frame, and the commit of 1,000
// changed keys to a save file in write-ahead mode.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/core/World.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Store.h"

using namespace platform;

namespace {

std::vector<std::string> Keys(int n) {
    std::vector<std::string> keys;
    char key[16];
    for (int i = 0; i < n; ++i) {
        // The longest key made here, "Q9999", takes six bytes with its terminator, so the 16-byte
        // buffer cuts none short.
        std::snprintf(key, sizeof key, "Q%d", i);
        keys.emplace_back(key);
    }
    return keys;
}

// A save file of its own, removed afterwards.
struct SaveFolder {
    // The process id in the name keeps two runs at the same time out of each other's save files.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("vexora-bench-" + std::to_string(getpid()));
    SaveFolder() { std::filesystem::create_directories(dir); }
    ~SaveFolder() { std::filesystem::remove_all(dir); }
    std::string file() const { return (dir / KeyValueStore::kFileName).string(); }
};

void BM_KeyWritesWithinOneFrame(benchmark::State& state) {
    const auto keys = Keys(10'000);
    // Declared before the world, so it is destroyed after it: the folder is removed once the world
    // is gone.
    SaveFolder folder;
    World world(WorldOptions{.echoLog = false});
    world.Module<KeyValueStore>().Open(folder.file());
    int round = 0;
    for (auto _ : state) {
        ++round;
        // The round is part of the value, so a key changes on every pass: Q5 gets 6 in round 1 and
        // 7 in round 2.
        for (size_t i = 0; i < keys.size(); ++i) Store::SetInt(keys[i], round + static_cast<int>(i));
        // The commit is kept off the clock but still made on each pass, so changes do not pile up
        // from one iteration to the next.
        state.PauseTiming();
        world.Module<KeyValueStore>().Commit();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
}
BENCHMARK(BM_KeyWritesWithinOneFrame)->Unit(benchmark::kMillisecond);

void BM_CommitOfChangedKeys(benchmark::State& state) {
    const auto keys = Keys(static_cast<int>(state.range(0)));
    SaveFolder folder;
    World world(WorldOptions{.echoLog = false});
    auto& store = world.Module<KeyValueStore>();
    store.Open(folder.file());
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (size_t i = 0; i < keys.size(); ++i) {
            // Of 1000 keys, 500 go through each setter, and the round makes every value differ
            // from the one committed before.
            if (i % 2) {
                store.SetInt(keys[i], round);
            } else {
                store.SetString(keys[i], "value " + std::to_string(round));
            }
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(store.Commit());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CommitOfChangedKeys)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
