#include "platform/window/ArtTextures.h"

#include <algorithm>
#include <cstring>

#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/render/ArtFile.h"
#include "platform/render/ProceduralArt.h"

namespace platform {

namespace {

constexpr int kMaxSide = 4096;
constexpr uint64_t kKeepFrames = 120;

void Mirror(SDL_Surface* s, bool x, bool y) {
    auto* px = static_cast<Uint8*>(s->pixels);
    const int w = s->w, h = s->h, pitch = s->pitch;
    if (x) {
        for (int r = 0; r < h; ++r) {
            auto* row = reinterpret_cast<Uint32*>(px + r * pitch);
            std::reverse(row, row + w);
        }
    }
    if (y) {
        std::vector<Uint8> tmp(static_cast<size_t>(pitch));
        for (int r = 0; r < h / 2; ++r) {
            Uint8* a = px + r * pitch;
            Uint8* b = px + (h - 1 - r) * pitch;
            std::memcpy(tmp.data(), a, pitch);
            std::memcpy(a, b, pitch);
            std::memcpy(b, tmp.data(), pitch);
        }
    }
}

bool Opaque(const SDL_Surface* s) {
    Uint32 amask = s->format->Amask;
    if (amask == 0) return true;
    for (int r = 0; r < s->h; ++r) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + r * s->pitch);
        for (int c = 0; c < s->w; ++c) {
            if ((row[c] & amask) != amask) return false;
        }
    }
    return true;
}

}  // namespace

ArtTextures::ArtTextures(SDL_Renderer* renderer, Uint32 format) : renderer_(renderer), format_(format) {}

ArtTextures::~ArtTextures() {
    for (auto& [name, e] : entries_) {
        Drop(e);
        if (e.png) SDL_FreeSurface(e.png);
    }
}

void ArtTextures::Drop(Entry& e) {
    for (auto& v : e.variants) {
        if (v.art.texture) SDL_DestroyTexture(v.art.texture);
    }
    e.variants.clear();
}

void ArtTextures::BeginFrame(int w, int h) {
    if (w != viewWidth_ || h != viewHeight_) {
        // Every picture was made for the old size.
        for (auto& [name, e] : entries_) Drop(e);
        viewWidth_ = w;
        viewHeight_ = h;
    }
    budget_ = static_cast<long>(w) * h / 8;
}

ArtTextures::Found ArtTextures::Get(const std::string& name, int w, int h, bool flipX, bool flipY) {
    w = std::clamp(w, 1, kMaxSide);
    h = std::clamp(h, 1, kMaxSide);
    auto it = entries_.find(name);
    if (it == entries_.end()) it = entries_.emplace(name, Entry{}).first;
    Entry& e = it->second;

    Variant* same = nullptr;
    Variant* other = nullptr;
    for (auto& v : e.variants) {
        if (v.art.width == w && v.art.height == h && v.art.flipX == flipX && v.art.flipY == flipY) {
            same = &v;
        } else if (v.art.texture && (!other || v.lastUsed > other->lastUsed)) {
            other = &v;
        }
    }
    if (same && same->art.texture) {
        same->lastUsed = frame_;
        return {&same->art, true};
    }
    // A size asked for again in the next frame is there to stay: make it, within this
    // frame's allowance. A name with no picture yet is always made.
    bool held = same && same->lastUsed + 1 >= frame_;
    long area = static_cast<long>(w) * h;
    if (!other || (held && area <= budget_)) {
        Art art;
        art.width = w;
        art.height = h;
        art.flipX = flipX;
        art.flipY = flipY;
        if (other) budget_ -= area;
        bool made = Make(name, e, art);
        if (!same) {
            e.variants.push_back({});
            same = &e.variants.back();
            other = nullptr;  // the push may have moved it
        }
        same->art = art;
        same->lastUsed = frame_;
        if (made) return {&same->art, true};
        if (!other) return {};
    }
    if (!same) {
        Art asked;
        asked.width = w;
        asked.height = h;
        asked.flipX = flipX;
        asked.flipY = flipY;
        size_t at = static_cast<size_t>(other - e.variants.data());
        e.variants.push_back({asked, frame_});
        other = &e.variants[at];
    } else {
        same->lastUsed = frame_;
    }
    other->lastUsed = frame_;
    return {&other->art, false};
}

SDL_Surface* ArtTextures::Picture(const std::string& name, Entry& e, int w, int h) {
    if (!e.pngTried) {
        e.pngTried = true;
        if (auto path = ArtFile::PngPath(name)) {
            if (SDL_Surface* loaded = IMG_Load(path->c_str())) {
                e.png = SDL_ConvertSurfaceFormat(loaded, format_, 0);
                SDL_FreeSurface(loaded);
            }
            if (!e.png) {
                Log::Warning("Sprite file ", *path, " could not be loaded (", IMG_GetError(), "); drawing \"",
                             name, "\" instead");
            }
        }
    }
    if (e.png) {
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format_);
        if (!out) return nullptr;
        if (e.png->w == w && e.png->h == h) {
            SDL_SetSurfaceBlendMode(e.png, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(e.png, nullptr, out, nullptr);
        } else if (SDL_SoftStretchLinear(e.png, nullptr, out, nullptr) != 0) {
            SDL_SetSurfaceBlendMode(e.png, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(e.png, nullptr, out, nullptr);
        }
        return out;
    }
    ArtImage img = ProceduralArt::Paint(name, w, h);
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(img.pixels.data(), img.width, img.height, 32,
                                                           img.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!rgba) return nullptr;
    SDL_Surface* out = SDL_ConvertSurfaceFormat(rgba, format_, 0);
    SDL_FreeSurface(rgba);
    return out;
}

bool ArtTextures::Make(const std::string& name, Entry& e, Art& art) {
    SDL_Surface* s = Picture(name, e, art.width, art.height);
    SDL_Texture* t = nullptr;
    if (s) {
        Mirror(s, art.flipX, art.flipY);
        art.opaque = Opaque(s);
        t = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
        if (t) {
            SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        }
        SDL_FreeSurface(s);
    }
    if (!t) {
        if (!warned_) Log::Error("Could not make a texture for \"", name, "\": ", SDL_GetError());
        warned_ = true;
    }
    art.texture = t;
    return t != nullptr;
}

void ArtTextures::EndFrame() {
    for (auto& [name, e] : entries_) {
        std::erase_if(e.variants, [&](Variant& v) {
            if (v.lastUsed + kKeepFrames >= frame_) return false;
            if (v.art.texture) SDL_DestroyTexture(v.art.texture);
            return true;
        });
    }
    ++frame_;
}

}  // namespace platform
