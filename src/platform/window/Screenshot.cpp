/*
 * Paints the world's draw list into a memory surface through a software renderer and saves that
 * surface as a PNG. Surface, renderer and painter are made in that order and released in reverse,
 * on the failure paths too.
 */
#include "platform/window/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/device/ScreenState.h"
#include "platform/window/DrawListPainter.h"

namespace platform {

bool Screenshot::Write(World& world, const std::string& path) {
    const auto& screen = world.Module<ScreenState>();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Screenshot ", path, " not written: ", SDL_GetError());
        return false;
    }
    bool ok = false;
    if (SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface)) {
        {
            // The inner block ends the painter's life before the renderer is destroyed, because
            // its destructor still frees textures that belong to that renderer.
            DrawListPainter painter(r, screen.width, screen.height, SDL_PIXELFORMAT_RGBA32);
            painter.Paint(world);
        }
        // SDL may hold drawing commands back; they must reach the surface before its pixels are
        // read.
        SDL_RenderFlush(r);
        // The file is closed here: a full disk shows only when the last bytes are flushed.
        if (SDL_RWops* out = SDL_RWFromFile(path.c_str(), "wb")) {
            // The 0 leaves the stream open, so that the result of closing it can be checked
            // separately.
            ok = IMG_SavePNG_RW(surface, out, 0) == 0;
            if (SDL_RWclose(out) != 0) ok = false;
            if (!ok) Log::Error("Screenshot ", path, " not written: ", SDL_GetError());
        } else {
            Log::Error("Screenshot ", path, " not written: ", SDL_GetError());
        }
        SDL_DestroyRenderer(r);
    } else {
        Log::Error("Screenshot ", path, " not written: ", SDL_GetError());
    }
    SDL_FreeSurface(surface);
    if (ok) Log::Info("Screenshot written to ", path);
    return ok;
}

}  // namespace platform
