// A battle's worth of sprites (60 enemies, 300 player bullets, 500 enemy bullets and a few
// dozen effects) emitted and sorted by the draw list, and then painted in software at two
// sizes against the floor of plain copies. Reports the heap allocations of a steady frame of
// the list, which should be none.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>
#include <string>

#include "AllocationCount.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/ProceduralArt.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/window/DrawListPainter.h"
#include "platform/window/WindowBackend.h"

using namespace platform;

namespace {

void BuildBattle(World& world, bool turned = false) {
    auto& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    auto add = [&](const std::string& sprite, int count, int order) {
        for (int i = 0; i < count; ++i) {
            auto& go = world.CreateObject(sprite);
            go.transform().SetPosition({-2.5f + (i % 25) * 0.2f, -4.5f + (i / 25) * 0.4f, 0});
            auto& r = go.AddComponent<SpriteRenderer>(sprite);
            r.sortingOrder = order + i % 3;
            if (turned) {
                go.transform().SetLocalEulerAngles({0, 0, 7.0f * static_cast<float>(i % 50)});
                r.flipX = i % 2 == 1;
            }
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
        long before = bench_support::Allocations();
        list.Draw();
        allocations += bench_support::Allocations() - before;
        ++frames;
        benchmark::DoNotOptimize(list.items().data());
    }
    state.counters["items"] = static_cast<double>(list.items().size());
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_EmitAndSortBattleSprites)->Unit(benchmark::kMicrosecond);

// The floor: every sprite of the frame as a plain unrotated copy of a texture already at its
// shown size, the least SDL's software renderer can do for the same pixels.
double FloorSeconds(World& world, SDL_Renderer* renderer, int width, int height, int frames) {
    const auto& items = world.Module<DrawList>().items();
    const float ppu = static_cast<float>(height) / 10.0f;  // camera size 5
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect dst;
    };
    std::vector<Copy> copies;
    std::map<std::tuple<std::string, int, int>, SDL_Texture*> textures;
    for (const DrawItem& item : items) {
        int w = std::max(1, static_cast<int>(std::lround(item.size.x * ppu)));
        int h = std::max(1, static_cast<int>(std::lround(item.size.y * ppu)));
        SDL_Texture*& t = textures[{item.sprite, w, h}];
        if (!t) {
            ArtImage img = ProceduralArt::Paint(item.sprite, w, h);
            t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
            SDL_UpdateTexture(t, nullptr, img.pixels.data(), w * 4);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        }
        float x = item.center.x * ppu + width * 0.5f, y = height * 0.5f - item.center.y * ppu;
        copies.push_back({t, {static_cast<int>(std::lround(x - w * 0.5f)), static_cast<int>(std::lround(y - h * 0.5f)), w, h}});
    }
    auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        SDL_SetRenderDrawColor(renderer, 5, 8, 25, 255);
        SDL_RenderClear(renderer);
        for (const Copy& c : copies) SDL_RenderCopy(renderer, c.texture, nullptr, &c.dst);
        SDL_RenderFlush(renderer);
    }
    std::chrono::duration<double> d = std::chrono::steady_clock::now() - start;
    for (auto& [key, t] : textures) SDL_DestroyTexture(t);
    return d.count() / frames;
}

// The battle painted at the logical size (1080 x 1920, as a screenshot is) and at a window
// of half that, beside the floor at the same size (unturned copies: for turned sprites it is
// the floor of what they cover).
void BM_PaintBattleInSoftware(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    World world;
    BuildBattle(world, state.range(2) != 0);
    world.Step();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    double paint = 0.0;
    {
        DrawListPainter painter(renderer, 1080, 1920, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect area{0, 0, width, height};
        // Pictures of sizes and turns not seen before are made a few a frame: let them be.
        for (int i = 0; i < 100; ++i) painter.Paint(world, area);
        auto start = std::chrono::steady_clock::now();
        for (auto _ : state) {
            painter.Paint(world, area);
            SDL_RenderFlush(renderer);
        }
        paint = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                static_cast<double>(state.iterations());
    }
    double floor = FloorSeconds(world, renderer, width, height, 10);
    state.counters["floor_ms"] = floor * 1e3;
    state.counters["ratio_to_floor"] = paint / floor;
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
// Width, height, and whether every sprite is turned (and every other one flipped).
BENCHMARK(BM_PaintBattleInSoftware)
    ->Args({1080, 1920, 0})
    ->Args({540, 960, 0})
    ->Args({540, 960, 1})
    ->Unit(benchmark::kMillisecond);

// Frames shown in a real window (run it under an X server; SDL_RENDER_DRIVER=software picks
// SDL's software renderer): the starfield alone (0), and the battle over it (1), in a window
// of 540 x 960. Skipped without a display.
void BM_PresentInWindow(benchmark::State& state) {
    World world;
    auto& backdrop = world.CreateObject("MenuBackground");
    backdrop.transform().SetPosition({0, 0, 10});
    backdrop.transform().SetLocalScale({10.0f / 19.2f, 10.0f / 19.2f, 1});  // the view's height
    backdrop.AddComponent<SpriteRenderer>("menu_background_space").sortingOrder = -200;
    if (state.range(0) == 1) BuildBattle(world);
    else world.CreateObject("Main Camera").AddComponent<Camera>().transform().SetPosition({0, 0, -10});
    world.Step();
    WindowBackend backend;
    if (!backend.Open(world)) {
        state.SkipWithError("no window");
        return;
    }
    SDL_SetWindowSize(backend.window(), 540, 960);
    backend.PollEvents(world);
    backend.Present(world);
    for (auto _ : state) {
        backend.PollEvents(world);
        backend.Present(world);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(backend.renderer(), &info);
    state.SetLabel(info.name ? info.name : "");
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    backend.Close(world);
}
BENCHMARK(BM_PresentInWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
