#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

namespace platform {

// The textures of sprite names for one renderer, made at the pixel size they are shown at
// (and flipped as shown), so that drawing one is a plain copy: the PNG override when it
// loads, scaled once, else the procedural drawing painted at that size. A size seen for one
// frame only (a sprite growing, say) is drawn scaled from another size of the same name
// until it holds; sizes not drawn for a while are dropped, and a new view size drops all.
// Turned pictures are made the same way, in half-degree steps, for the software renderer.
class ArtTextures {
public:
    ArtTextures(SDL_Renderer* renderer, Uint32 format);
    ~ArtTextures();
    ArtTextures(const ArtTextures&) = delete;
    ArtTextures& operator=(const ArtTextures&) = delete;

    struct Art {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;  // of the upright picture; the texture of a turned one is its bounds
        bool flipX = false, flipY = false;  // how it was made
        int turn = 0;                       // half degrees clockwise, 0 to 719
        bool opaque = false;                // every pixel fully covered
    };
    struct Found {
        const Art* art = nullptr;  // null only when no picture can be made
        bool exact = false;        // of the asked size and flips
    };

    // Starts a frame painted into a view of that many pixels.
    void BeginFrame(int viewWidth, int viewHeight);
    // A turned picture (`turn` half degrees clockwise) that is not made yet comes back as the
    // upright one, to be turned by the caller.
    Found Get(const std::string& name, int width, int height, bool flipX, bool flipY, int turn = 0);
    // An angle in degrees clockwise as `turn`.
    static int Turn(float degrees);
    void EndFrame();

private:
    struct Variant {
        Art art;  // texture null while the size was only asked for
        uint64_t lastUsed = 0;
    };
    struct Entry {
        SDL_Surface* png = nullptr;  // the override, in the texture format
        bool pngTried = false;
        std::vector<Variant> variants;
    };
    bool Make(const std::string& name, Entry& entry, Art& art);
    SDL_Surface* Picture(const std::string& name, Entry& entry, int width, int height);
    void Drop(Entry& entry);

    SDL_Renderer* renderer_;
    Uint32 format_;
    std::unordered_map<std::string, Entry> entries_;
    uint64_t frame_ = 1;
    int viewWidth_ = 0, viewHeight_ = 0;
    long budget_ = 0;  // pixels that may still be made this frame for sizes already drawn otherwise
    bool warned_ = false;
};

}  // namespace platform
