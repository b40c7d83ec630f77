#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <vector>

#include "common/TestWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/window/DrawListPainter.h"
#include "platform/window/WindowBackend.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<Uint8> rgba;
    const Uint8* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

Picture Read(SDL_Renderer* r, const SDL_Rect& area) {
    Picture p;
    p.width = area.w;
    p.height = area.h;
    p.rgba.resize(static_cast<size_t>(area.w) * area.h * 4);
    SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_RGBA32, p.rgba.data(), area.w * 4);
    return p;
}

// The same world painted by a painter that has never seen another size.
Picture Fresh(World& world, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    {
        DrawListPainter painter(r, 1080, 1920, SDL_PIXELFORMAT_RGBA32);
        painter.Paint(world, SDL_Rect{0, 0, w, h});
    }
    Picture p = Read(r, SDL_Rect{0, 0, w, h});
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(s);
    return p;
}

// Columns of the middle row lit like the coin.
int CoinWidth(const Picture& p) {
    int n = 0;
    for (int x = 0; x < p.width; ++x) {
        const Uint8* c = p.At(x, p.height / 2);
        if (c[0] > 200 && c[1] > 120 && c[2] < 100) ++n;
    }
    return n;
}

// The mean difference of the colour channels: edges of turned quads may fall on other pixels
// in another renderer, but a sprite of the wrong size or place moves the mean.
double MeanDifference(const Picture& a, const Picture& b) {
    double sum = 0.0;
    size_t n = 0;
    for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i) {
        if (i % 4 == 3) continue;
        sum += std::abs(static_cast<int>(a.rgba[i]) - static_cast<int>(b.rgba[i]));
        ++n;
    }
    return n ? sum / static_cast<double>(n) : 255.0;
}

}  // namespace

// A battle going on while the player drags the window to other sizes: each frame shows the
// screen scaled into the new letterbox, its sprites made afresh at the new size.
TEST(WindowBackend, AResizedWindowRedrawsItsSpritesAtTheNewSize) {
    TestWorld w;
    auto& camObj = w.Create("Main Camera");
    camObj.SetTag("MainCamera");
    camObj.transform().SetPosition({0, 0, -10});
    camObj.AddComponent<Camera>().backgroundColor = Color::black();
    // A coin 0.64 units wide (64 of the 1080 logical pixels across), and a turned, flipped
    // ship beside it.
    w.Create("coin").AddComponent<SpriteRenderer>("Coin");
    auto& ship = w.Create("ship");
    ship.transform().SetPosition({1.5f, 2.0f, 0});
    ship.transform().SetLocalEulerAngles({0, 0, 30});
    ship.AddComponent<SpriteRenderer>("PlayerShip").flipX = true;
    w.Step();

    // SDL's software renderer on the window's own pixels, as on a machine without a GPU
    // (the offscreen driver's GL surface keeps its first size).
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    {
        WindowBackend backend;
        ASSERT_TRUE(backend.Open(w.world())) << SDL_GetError();
        struct Size {
            int width, height;
            SDL_Rect area;  // where the screen lands
        };
        const Size sizes[] = {
            {540, 960, {0, 0, 540, 960}},
            {600, 800, {75, 0, 450, 800}},  // bars left and right
            {270, 480, {0, 0, 270, 480}},
        };
        for (const Size& s : sizes) {
            SDL_SetWindowSize(backend.window(), s.width, s.height);
            backend.PollEvents(w.world());
            w.Step();
            backend.Present(w.world());
            SDL_Rect area = backend.ScreenArea();
            ASSERT_EQ(area.x, s.area.x) << s.width << " x " << s.height;
            ASSERT_EQ(area.w, s.area.w) << s.width << " x " << s.height;
            ASSERT_EQ(area.h, s.area.h) << s.width << " x " << s.height;

            Picture shown = Read(backend.renderer(), area);
            Picture fresh = Fresh(w.world(), area.w, area.h);
            // 0.64 units at 10 units to the screen's height; its rim is darker than the test.
            EXPECT_NEAR(CoinWidth(shown), 0.064 * area.h, 0.15 * 0.064 * area.h)
                << s.width << " x " << s.height;
            EXPECT_NEAR(CoinWidth(shown), CoinWidth(fresh), 2) << s.width << " x " << s.height;
            EXPECT_LT(MeanDifference(shown, fresh), 0.5) << s.width << " x " << s.height;
            if (area.x > 0) {
                Picture bar = Read(backend.renderer(), SDL_Rect{0, 0, area.x, s.height});
                int lit = 0;
                for (size_t i = 0; i < bar.rgba.size(); i += 4)
                    lit += bar.rgba[i] + bar.rgba[i + 1] + bar.rgba[i + 2];
                EXPECT_EQ(lit, 0) << "nothing spills into the bar";
            }
        }
        backend.Close(w.world());
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "");
}
