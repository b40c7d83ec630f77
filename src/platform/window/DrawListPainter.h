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

// Paints what a world's draw list holds onto the current target of an SDL renderer, which
// is the logical screen in size: world items through the main camera, screen items in
// pixels. Lines are drawn in their colours; their texture placement is kept for tests only.
class DrawListPainter {
public:
    DrawListPainter(SDL_Renderer* renderer, int logicalWidth, int logicalHeight);
    void Paint(World& world);

private:
    // Where world points land on the target (top-left origin) and how large a unit is.
    struct View {
        Vector3 position;
        Vector3 right{1, 0, 0};
        Vector3 up{0, 1, 0};
        float pixelsPerUnit = 192.0f;
        float roll = 0.0f;  // the camera's own turn, degrees
        float width = 1080.0f, height = 1920.0f;
        SDL_FPoint ToTarget(float x, float y, float z) const;
    };
    View WorldView(World& world, Color& background) const;
    void Quad(const DrawItem& item, SDL_FPoint center, float w, float h, float angle);
    void Radial(SDL_Texture* tex, const DrawItem& item, SDL_FPoint center, float w, float h, float angle);
    void Line(const DrawItem& item, const View& view, bool screen);

    SDL_Renderer* renderer_;
    int width_, height_;
    ArtTextures art_;
    TtfText text_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
