// A battle's worth of sprites (60 enemies, 300 player bullets, 500 enemy bullets and a few
// dozen effects) emitted and sorted by the draw list, and then painted in software into the
// logical screen. Reports the heap allocations of a steady frame, which should be none.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/window/DrawListPainter.h"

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

void BuildBattle(World& world) {
    auto& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    auto add = [&](const std::string& sprite, int count, int order) {
        for (int i = 0; i < count; ++i) {
            auto& go = world.CreateObject(sprite);
            go.transform().SetPosition({-2.5f + (i % 25) * 0.2f, -4.5f + (i / 25) * 0.4f, 0});
            go.AddComponent<SpriteRenderer>(sprite).sortingOrder = order + i % 3;
        }
    };
    add("EnemyRed_chicken_formation", 60, 10);
    add("BulletLv3", 300, 20);
    add("dandich_round_pink", 500, 30);
    add("explosion", 40, 40);
}

void BM_EmitAndSortBattleSprites(benchmark::State& state) {
    World world;
    BuildBattle(world);
    for (int i = 0; i < 3; ++i) world.Step();  // let the list grow to its size
    auto& list = world.Module<DrawList>();
    long allocations = 0, frames = 0;
    for (auto _ : state) {
        long before = g_allocations.load();
        list.Draw();
        allocations += g_allocations.load() - before;
        ++frames;
        benchmark::DoNotOptimize(list.items().data());
    }
    state.counters["items"] = static_cast<double>(list.items().size());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_EmitAndSortBattleSprites)->Unit(benchmark::kMicrosecond);

void BM_PaintBattleInSoftware(benchmark::State& state) {
    World world;
    BuildBattle(world);
    world.Step();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        DrawListPainter painter(renderer, 1080, 1920);
        painter.Paint(world);  // makes the textures once
        for (auto _ : state) {
            painter.Paint(world);
            SDL_RenderFlush(renderer);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_PaintBattleInSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
