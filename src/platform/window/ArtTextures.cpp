#include "platform/window/ArtTextures.h"

#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/render/ArtFile.h"
#include "platform/render/ProceduralArt.h"

namespace platform {

ArtTextures::~ArtTextures() {
    for (auto& [name, t] : textures_) {
        if (t) SDL_DestroyTexture(t);
    }
}

SDL_Texture* ArtTextures::Get(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    SDL_Texture* t = Make(name);
    textures_.emplace(name, t);
    return t;
}

SDL_Texture* ArtTextures::Make(const std::string& name) {
    if (auto path = ArtFile::PngPath(name)) {
        if (SDL_Texture* t = IMG_LoadTexture(renderer_, path->c_str())) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            return t;
        }
        Log::Warning("Sprite file ", *path, " could not be loaded (", IMG_GetError(),
                     "); drawing \"", name, "\" instead");
    }
    ArtImage img = ProceduralArt::Paint(name);
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       img.width, img.height);
    if (!t) {
        Log::Error("Could not make a texture for \"", name, "\": ", SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, img.pixels.data(), img.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

}  // namespace platform
