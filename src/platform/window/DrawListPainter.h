#pragma once

#include <vector>

#include <SDL.h>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/window/ArtTextures.h"
#include "platform/window/TtfText.h"

namespace platform {

class World;
struct DrawItem;

// Paints what a world's draw list holds onto the current target of an SDL renderer: world
// items through the main camera, screen items laid out in the logical screen's pixels and
// scaled to the area painted. Pictures are made at the size they are shown, so that in
// software most sprites are plain copies; turned ones, and all on a GPU, are textured quads,
// one call per run of a texture.
// Lines are drawn in their colours; their texture placement is kept for tests only.
class DrawListPainter {
public:
    // `format`: the pixel format of the textures, best that of the target.
    DrawListPainter(SDL_Renderer* renderer, int logicalWidth, int logicalHeight,
                    Uint32 format = SDL_PIXELFORMAT_ARGB8888);
    // The logical screen at its own size, from the target's top-left corner.
    void Paint(World& world);
    // The logical screen scaled into `area` of the target; nothing is drawn outside it.
    void Paint(World& world, const SDL_Rect& area);

private:
    // Where world points land in the area (top-left origin) and how large a unit is.
    struct View {
        Vector3 position;
        Vector3 right{1, 0, 0};
        Vector3 up{0, 1, 0};
        float pixelsPerUnit = 192.0f;
        float roll = 0.0f;  // the camera's own turn, degrees
        float width = 1080.0f, height = 1920.0f;
        SDL_FPoint ToTarget(float x, float y, float z) const;
    };
    View WorldView(World& world, Color& background, int width, int height) const;
    void Quad(const DrawItem& item, SDL_FPoint center, float w, float h, float angle);
    void Textured(const ArtTextures::Art& art, const DrawItem& item, SDL_FPoint center, float w, float h,
                  float angle);
    void Radial(const ArtTextures::Art& art, const DrawItem& item, SDL_FPoint center, float w, float h,
                float angle);
    void Line(const DrawItem& item, const View& view, bool screen);
    // Textured triangles wait here while the texture stays the same.
    void Batch(SDL_Texture* texture);
    void Flush();

    SDL_Renderer* renderer_;
    int width_, height_;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;  // area pixels per logical pixel
    int areaHeight_ = 1920;
    bool software_ = true;  // SDL's own software renderer
    ArtTextures art_;
    TtfText text_;
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
