#pragma once

#include <string>
#include <unordered_map>

#include <SDL.h>

namespace platform {

// The textures of sprite names for one renderer: the PNG override when it loads, else the
// procedural drawing. Each name is made once.
class ArtTextures {
public:
    explicit ArtTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~ArtTextures();
    ArtTextures(const ArtTextures&) = delete;
    ArtTextures& operator=(const ArtTextures&) = delete;

    // Null only when the renderer cannot make textures.
    SDL_Texture* Get(const std::string& name);

private:
    SDL_Texture* Make(const std::string& name);
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, SDL_Texture*> textures_;
};

}  // namespace platform
