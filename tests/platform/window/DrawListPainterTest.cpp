/*
 * Renders worlds with SDL's software renderer into a surface in memory, so pixels can be checked
 * without a window. The first test looks at single pixels to see where world and screen items land
 * and in what colour. The second compares whole frames from one painter, since it draws turned
 * sprites differently once it has seen them. In both the world is stepped before it is painted.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "common/TestWorld.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/window/DrawListPainter.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Paints a world in software at a small logical size and reads pixels back.
class Canvas {
public:
    // RGBA32 puts the bytes in the order red, green, blue, alpha on either byte order, which At
    // relies on.
    Canvas(int w, int h) : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~Canvas() {
        // The renderer draws into the surface, so it has to go first.
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    void Paint(World& world) {
        // A new painter for each call: nothing it keeps is carried over to the next Paint, and it
        // is gone before the renderer is destroyed.
        DrawListPainter painter(renderer_, surface_->w, surface_->h, SDL_PIXELFORMAT_RGBA32);
        painter.Paint(world);
        // SDL may hold drawing commands back in a batch; without the flush the surface could be
        // read too early.
        SDL_RenderFlush(renderer_);
    }
    // y from the bottom, as the engine counts.
    SDL_Color At(int x, int y) const {
        // Rows are stored from the top, so y is turned round: at a height of 192, y = 180 is row
        // 11. The row step is pitch, which may be larger than the width times 4.
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + (surface_->h - 1 - y) * surface_->pitch;
        const Uint8* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace

TEST(DrawListPainter, DrawsWorldItemsThroughTheCameraAndScreenItemsInPixels) {
    TestWorld w;
    // Same size as the canvas below, so one logical pixel is one pixel read back.
    Screen::SetSize(108, 192);
    auto& camObj = w.Create("Main Camera");
    camObj.SetTag("MainCamera");
    camObj.transform().SetPosition({10, 0, -10});
    auto& cam = camObj.AddComponent<Camera>();
    cam.backgroundColor = Color::black();

    // A white quad of plain colour one unit wide, one unit right of the camera: with size 5
    // on a 192-pixel-high target a unit is 19.2 pixels.
    auto& box = w.Create("box");
    box.transform().SetPosition({11, 0, 0});
    auto& r = box.AddComponent<SpriteRenderer>("Coin");
    r.color = Color::white();

    struct Overlay : Behaviour<Overlay>, Drawable {
        // Registered while active and taken out again on deactivation, so the list does not keep a
        // pointer to a component that has gone.
        void OnActivate() override { world().Module<DrawList>().Register(*this); }
        void OnDeactivate() override { world().Module<DrawList>().Unregister(*this); }
        void EmitDrawItems(DrawList& list) override {
            DrawItem& i = list.NewItem();
            i.space = DrawSpace::Screen;
            i.color = Color::green();
            i.center = {10, 180};
            i.size = {10, 10};
        }
    };
    w.Create("ui").AddComponent<Overlay>();
    w.Step();

    Canvas canvas(108, 192);
    canvas.Paint(w.world());
    // 54 is half the width and 19 is one unit of 19.2 pixels rounded down.
    SDL_Color coin = canvas.At(54 + 19, 96);  // the coin's centre
    EXPECT_GT(coin.r, 200);
    EXPECT_GT(coin.g, 120);
    EXPECT_LT(coin.b, 100);
    SDL_Color away = canvas.At(54 - 19, 96);
    EXPECT_LT(away.r + away.g + away.b, 30);  // background
    SDL_Color ui = canvas.At(10, 180);
    // The overlay is a plain fill without a sprite, so its colour can be compared exactly.
    EXPECT_EQ(ui.g, 255);
    EXPECT_EQ(ui.r, 0);
}

// A turned sprite is drawn as a turned quad in its first frame and from then on as a copy of
// a picture made turned: the two must agree, turn and flip alike.
TEST(DrawListPainter, TurnedSpritesMadeTurnedMatchTheirTurnedQuads) {
    TestWorld w;
    auto& camObj = w.Create("Main Camera");
    camObj.SetTag("MainCamera");
    camObj.transform().SetPosition({0, 0, -10});
    camObj.AddComponent<Camera>().backgroundColor = Color::black();
    struct Turned {
        const char* sprite;
        Vector3 at;
        float degrees;
        bool flipX;
    };
    // Positive and negative turns, some past a quarter turn, with and without a flip, and placed
    // apart so that each sprite can be seen.
    for (const Turned& t : {Turned{"PlayerShip", {-1.2f, 2, 0}, 100, false}, Turned{"PlayerShip", {1.2f, 2, 0}, -35, true},
                            Turned{"BulletLv3", {0, -1, 0}, 30, false}, Turned{"EnemyRed_02", {0, -3, 0}, 200, true}}) {
        auto& go = w.Create(t.sprite);
        go.transform().SetPosition(t.at);
        go.transform().SetLocalEulerAngles({0, 0, t.degrees});
        go.AddComponent<SpriteRenderer>(t.sprite).flipX = t.flipX;
    }
    w.Step();

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    auto pixels = [&] {
        SDL_RenderFlush(renderer);
        const auto* p = static_cast<const Uint8*>(surface->pixels);
        // Returns a copy, because the next Paint overwrites the surface.
        return std::vector<Uint8>(p, p + surface->pitch * surface->h);
    };
    {
        // One painter serves the four paints, as the later ones depend on what it drew before. The
        // inner block ends its life before the renderer is destroyed.
        DrawListPainter painter(renderer, 1080, 1920, SDL_PIXELFORMAT_RGBA32);
        painter.Paint(w.world(), SDL_Rect{0, 0, 270, 480});
        std::vector<Uint8> quads = pixels();
        for (int i = 0; i < 3; ++i) painter.Paint(w.world(), SDL_Rect{0, 0, 270, 480});
        std::vector<Uint8> made = pixels();
        double diff = 0.0, lit = 0.0;
        for (size_t i = 0; i < made.size(); ++i) {
            // The fourth byte is alpha and says nothing about how bright the pixel is.
            if (i % 4 == 3) continue;
            diff += std::abs(static_cast<int>(made[i]) - static_cast<int>(quads[i]));
            lit += made[i];
        }
        // Guards the division below and keeps two black frames from counting as a match.
        EXPECT_GT(lit, 0.0);
        // The difference is measured against the light in the picture, not the number of pixels;
        // the large black background would otherwise hide a wrong turn.
        EXPECT_LT(diff / lit, 0.25) << "the pictures made turned differ from the turned quads";
        // Identical frames would mean that the second way of drawing was not used and nothing had
        // been compared.
        EXPECT_NE(made, quads) << "later frames copy pictures made turned";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
