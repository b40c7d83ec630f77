/*
 * Makes, keeps and drops the textures for sprite names. BeginFrame sets the frame's pixel
 * allowance, Get finds or makes a variant or lends another one of the same name, and EndFrame
 * sweeps out stale variants and advances the frame count, so the calls have to come in that order.
 * A new texture goes from Picture through Mirror and Turned to the upload in Make. A decoded file
 * stays in its entry, so a further size costs a rescale and no decoding.
 */
#include "platform/window/ArtTextures.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/ArtFile.h"
#include "platform/render/PictureSprites.h"
#include "platform/render/ProceduralArt.h"

namespace platform {

namespace {

constexpr int kMaxSide = 4096;
constexpr uint64_t kKeepFrames = 120;

// Flips in place and needs four-byte pixels, as a row is reversed as Uint32. Just w pixels of a
// row are reversed, so padding within the pitch stays at the end.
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

// Also reads four-byte pixels. A format without an alpha mask has no transparency and counts as
// opaque.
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

// The picture turned `degrees` clockwise about its centre, in a surface of its bounds,
// sampled bilinearly with the colours weighted by their cover.
SDL_Surface* Turned(SDL_Surface* src, float degrees) {
    // RGBA32 puts the bytes in the order r, g, b, a whatever the machine's byte order, which the
    // indices 0 to 3 below rely on.
    SDL_Surface* in = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!in) return nullptr;
    const float rad = degrees * 3.14159265f / 180.0f, cs = std::cos(rad), sn = std::sin(rad);
    const int w = in->w, h = in->h;
    // The bounds of the turned rectangle, plus a pixel on either side for the soft edge: 100 by
    // 100 at 45 degrees gives 141.4, rounded up to 142, so 144.
    const int ow = static_cast<int>(std::ceil(std::fabs(w * cs) + std::fabs(h * sn))) + 2;
    const int oh = static_cast<int>(std::ceil(std::fabs(w * sn) + std::fabs(h * cs))) + 2;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) {
        SDL_FreeSurface(in);
        return nullptr;
    }
    auto texel = [&](int x, int y) -> const Uint8* {
        if (x < 0 || y < 0 || x >= w || y >= h) return nullptr;
        return static_cast<const Uint8*>(in->pixels) + y * in->pitch + x * 4;
    };
    for (int y = 0; y < oh; ++y) {
        auto* row = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < ow; ++x) {
            // Back from the target pixel's centre into the picture.
            float dx = x + 0.5f - ow * 0.5f, dy = y + 0.5f - oh * 0.5f;
            // The turn undone, since going over target pixels leaves no holes. The last 0.5 leads
            // from pixel centres to texel indices: at 0 degrees sx is x - 1, the 1 being the
            // margin.
            float sx = dx * cs + dy * sn + w * 0.5f - 0.5f, sy = -dx * sn + dy * cs + h * 0.5f - 0.5f;
            int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            float fx = sx - x0, fy = sy - y0;
            float acc[4] = {0, 0, 0, 0};
            const float weight[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            const Uint8* tap[4] = {texel(x0, y0), texel(x0 + 1, y0), texel(x0, y0 + 1), texel(x0 + 1, y0 + 1)};
            for (int k = 0; k < 4; ++k) {
                if (!tap[k]) continue;
                float a = weight[k] * tap[k][3];
                acc[0] += a * tap[k][0];
                acc[1] += a * tap[k][1];
                acc[2] += a * tap[k][2];
                acc[3] += a;
            }
            Uint8* p = row + x * 4;
            if (acc[3] <= 0.0f) {
                p[0] = p[1] = p[2] = p[3] = 0;
                continue;
            }
            // Dividing by the gathered alpha keeps hidden colours out: half opaque red and half
            // transparent black gives red 255 with alpha 128, not a dark red.
            for (int c = 0; c < 3; ++c) p[c] = static_cast<Uint8>(std::clamp(acc[c] / acc[3] + 0.5f, 0.0f, 255.0f));
            p[3] = static_cast<Uint8>(std::clamp(acc[3] + 0.5f, 0.0f, 255.0f));
        }
    }
    SDL_FreeSurface(in);
    SDL_Surface* result = SDL_ConvertSurfaceFormat(out, src->format->format, 0);
    SDL_FreeSurface(out);
    return result;
}

}  // namespace

ArtTextures::ArtTextures(SDL_Renderer* renderer, Uint32 format) : renderer_(renderer), format_(format) {}

// The textures belong to the renderer, so it has to outlive this object.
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
    // An eighth of the view's pixels: at 1920 by 1080 that is 259200, enough for one 500 by 500
    // picture with 9200 left over.
    budget_ = static_cast<long>(w) * h / 8;
}

int ArtTextures::Turn(float degrees) {
    // Half degrees brought into 0 to 719: -90 gives -180 and then 540, and 359.9 rounds to 720 and
    // wraps to 0.
    long t = std::lround(static_cast<double>(degrees) * 2.0) % 720;
    return static_cast<int>(t < 0 ? t + 720 : t);
}

// The art returned points into the entry's variants. A later Get for the same name may move them,
// and EndFrame may remove them, so use it before those calls. An empty result means that making
// the texture failed.
ArtTextures::Found ArtTextures::Get(const std::string& name, int w, int h, bool flipX, bool flipY, int turn) {
    w = std::clamp(w, 1, kMaxSide);
    h = std::clamp(h, 1, kMaxSide);
    auto it = entries_.find(name);
    if (it == entries_.end()) it = entries_.emplace(name, Entry{}).first;
    Entry& e = it->second;

    auto matches = [&](const Art& a, bool fx, bool fy, int t) {
        return a.width == w && a.height == h && a.flipX == fx && a.flipY == fy && a.turn == t;
    };
    // The variant asked for, and an upright one to stand in for it: of this size if there
    // is one, else the one drawn last.
    Variant* same = nullptr;
    Variant* other = nullptr;
    for (auto& v : e.variants) {
        if (matches(v.art, flipX, flipY, turn)) {
            same = &v;
        } else if (v.art.texture && v.art.turn == 0) {
            bool sized = v.art.width == w && v.art.height == h;
            bool otherSized = other && other->art.width == w && other->art.height == h;
            if (!other || (sized && !otherSized) || (sized == otherSized && v.lastUsed > other->lastUsed))
                other = &v;
        }
    }
    if (same && same->art.texture) {
        same->lastUsed = frame_;
        return {&same->art, true};
    }
    auto add = [&](const Art& art) -> Variant& {
        // push_back may move the variants, so both pointers are kept as indices across it.
        size_t at = other ? static_cast<size_t>(other - e.variants.data()) : 0;
        size_t sameAt = same ? static_cast<size_t>(same - e.variants.data()) : 0;
        e.variants.push_back({art, frame_});
        if (other) other = &e.variants[at];
        if (same) same = &e.variants[sameAt];
        return e.variants.back();
    };
    Art asked;
    asked.width = w;
    asked.height = h;
    asked.flipX = flipX;
    asked.flipY = flipY;
    asked.turn = turn;
    // A variant asked for again in the next frame is there to stay: make it, within this
    // frame's allowance. A name with nothing upright yet gets that made at once.
    const bool held = same && same->lastUsed + 1 >= frame_;
    // Added after held is worked out: a new record carries this frame's number and would otherwise
    // count as asked for before.
    if (!same) same = &add(asked);
    long area = static_cast<long>(w) * h;
    if (other && held && area <= budget_) {
        budget_ -= area;
        Art art = asked;
        if (Make(name, e, art)) {
            same->art = art;
            same->lastUsed = frame_;
            return {&same->art, true};
        }
    }
    // Also reached when the allowance is too small or Make fails: the record stays fresh, so the
    // variant is held if asked for again in the next frame.
    same->lastUsed = frame_;
    if (!other) {
        if (turn == 0) {
            Art art = asked;
            if (!Make(name, e, art)) return {};
            same->art = art;
            return {&same->art, true};
        }
        // Made without flips and turn, which the caller then applies. The turned variant keeps its
        // empty record and can be made when asked for again.
        Art upright = asked;
        upright.flipX = upright.flipY = false;
        upright.turn = 0;
        if (!Make(name, e, upright)) return {};
        Variant& made = add(upright);
        return {&made.art, false};
    }
    other->lastUsed = frame_;
    return {&other->art, false};
}

// Hands back a new surface of w by h, which the caller frees, or null. pngTried is set before the
// attempt, so an override that fails is not read and warned about again.
SDL_Surface* ArtTextures::Picture(const std::string& name, Entry& e, int w, int h) {
    if (!e.pngTried) {
        e.pngTried = true;
        // A downloaded picture is drawn from its own bytes.
        const PictureSprites* downloaded =
            World::CurrentOrNull() ? World::CurrentOrNull()->FindModule<PictureSprites>() : nullptr;
        if (const platform::Picture* picture = downloaded ? downloaded->Find(name) : nullptr) {
            // The stream reads the picture's own bytes without copying them, so they have to stay
            // put until decoding ends; the 1 makes IMG_Load_RW close the stream.
            SDL_RWops* rw = SDL_RWFromConstMem(picture->bytes.data(), static_cast<int>(picture->bytes.size()));
            if (SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr) {
                e.png = SDL_ConvertSurfaceFormat(loaded, format_, 0);
                SDL_FreeSurface(loaded);
            }
            if (!e.png) Log::Warning("The downloaded picture \"", name, "\" could not be decoded (", IMG_GetError(), ")");
        } else if (auto path = ArtFile::PngPath(name)) {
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
            // Blending onto the empty surface would darken half-covered pixels; without it colour
            // and alpha are copied as they are.
            SDL_SetSurfaceBlendMode(e.png, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(e.png, nullptr, out, nullptr);
        } else if (SDL_SoftStretchLinear(e.png, nullptr, out, nullptr) != 0) {
            SDL_SetSurfaceBlendMode(e.png, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(e.png, nullptr, out, nullptr);
        }
        return out;
    }
    ArtImage img = ProceduralArt::Paint(name, w, h);
    // This surface borrows img's pixels, so the result has to be a converted copy that outlives
    // img.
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
    // Flipping comes before turning, so the flips act along the picture's own sides.
    if (s) Mirror(s, art.flipX, art.flipY);
    if (s && art.turn != 0) {
        SDL_Surface* turned = Turned(s, static_cast<float>(art.turn) * 0.5f);
        SDL_FreeSurface(s);
        s = turned;
    }
    if (s) {
        art.opaque = Opaque(s);
        t = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_STATIC, s->w, s->h);
        if (t) {
            SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            // Made at the size shown, texel for pixel: filtering would only cost (a software
            // GL pays dearly for it).
            SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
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
            // A size only asked for is kept one frame, to see whether it holds.
            if (!v.art.texture) return v.lastUsed < frame_;
            // With kKeepFrames at 120, a texture last used in frame 100 stays through frame 220
            // and goes at the end of 221.
            if (v.lastUsed + kKeepFrames >= frame_) return false;
            if (v.art.texture) SDL_DestroyTexture(v.art.texture);
            return true;
        });
    }
    // Advanced after the sweep: a size asked for in frame 10 survives it, counts as held when
    // asked for in 11, and otherwise goes at the end of 11.
    ++frame_;
}

}  // namespace platform
