#include <gtest/gtest.h>

#include <SDL.h>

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
    Canvas(int w, int h) : surface_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~Canvas() {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    void Paint(World& world) {
        DrawListPainter painter(renderer_, surface_->w, surface_->h, SDL_PIXELFORMAT_RGBA32);
        painter.Paint(world);
        SDL_RenderFlush(renderer_);
    }
    // y from the bottom, as the engine counts.
    SDL_Color At(int x, int y) const {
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
    SDL_Color coin = canvas.At(54 + 19, 96);  // the coin's centre
    EXPECT_GT(coin.r, 200);
    EXPECT_GT(coin.g, 120);
    EXPECT_LT(coin.b, 100);
    SDL_Color away = canvas.At(54 - 19, 96);
    EXPECT_LT(away.r + away.g + away.b, 30);  // background
    SDL_Color ui = canvas.At(10, 180);
    EXPECT_EQ(ui.g, 255);
    EXPECT_EQ(ui.r, 0);
}
