/*
 * Lays out coloured text runs in a box and draws them with SDL_ttf. Draw splits the runs into
 * lines, measures each line and then copies its pieces, getting them from Render, which in turn
 * takes its fonts from Font. Both keep what they make in maps, failures included. Render stamps a
 * piece with the current frame number, and EndFrame advances that number and drops pieces left
 * unused, so it has to be called once per frame.
 */
#include "platform/window/TtfText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/render/DrawItem.h"

namespace platform {

namespace {

constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kNotoCjk = "/usr/share/fonts/opentype/noto/";

// Looks at lead bytes only, without decoding. One match sends the whole piece to the CJK font,
// Latin letters included; four-byte characters such as emoji count as well.
bool NeedsCjk(const std::string& s) {
    for (size_t i = 0; i < s.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // Three- and four-byte sequences from U+2E80 on: CJK radicals, kana, ideographs, hangul.
        if (c >= 0xF0) return true;
        // U+2E80 is E2 BA 80 in UTF-8, so the second byte separates it from the punctuation and
        // symbols that also start with E2.
        if (c == 0xE2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0xBA) return true;
        if (c >= 0xE3 && c <= 0xED) return true;
        if (c == 0xEF && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) >= 0xBC) return true;
    }
    return false;
}

}  // namespace

TtfText::TtfText(SDL_Renderer* renderer) : renderer_(renderer) {
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::Error("Text drawing is off: SDL_ttf did not start (", TTF_GetError(), ")");
}

TtfText::~TtfText() {
    // Textures belong to the renderer, so this object has to be destroyed before the renderer is.
    for (auto& [k, p] : pieces_) SDL_DestroyTexture(p.texture);
    for (auto& [k, f] : fonts_) {
        if (f) TTF_CloseFont(f);
    }
    if (ready_) TTF_Quit();
}

// Returns null when the font cannot be opened. The null is stored too, so a missing file is tried
// once per key, not on every frame.
TTF_Font* TtfText::Font(int size, bool bold, bool italic, bool cjk, int outline) {
    FontKey key{size, bold, italic, cjk, outline};
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    std::string path;
    if (cjk) {
        path = std::string(kNotoCjk) + (bold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc");
    } else {
        const char* face = bold && italic ? "DejaVuSans-BoldOblique.ttf"
                         : bold           ? "DejaVuSans-Bold.ttf"
                         : italic         ? "DejaVuSans-Oblique.ttf"
                                          : "DejaVuSans.ttf";
        path = std::string(kDejaVu) + face;
    }
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f) {
        if (!warned_) Log::Error("Font ", path, " could not be opened: ", TTF_GetError());
        // One flag serves all fonts: after the first failure, later ones are not logged.
        warned_ = true;
    } else {
        // The CJK files used here are only regular and bold, so SDL_ttf slants the glyphs itself.
        if (cjk && italic) TTF_SetFontStyle(f, TTF_STYLE_ITALIC);
        if (outline > 0) TTF_SetFontOutline(f, outline);
    }
    fonts_.emplace(key, f);
    return f;
}

const TtfText::Piece* TtfText::Render(const std::string& text, int size, bool bold, bool italic,
                                      int outline) {
    std::string key = text;
    // The separator keeps the text apart from the style suffix, so that text ending in something
    // like "24o0" is not taken for a size.
    key += '\x1f';
    key += std::to_string(size) + (bold ? "b" : "") + (italic ? "i" : "") + "o" + std::to_string(outline);
    auto it = pieces_.find(key);
    if (it == pieces_.end()) {
        Piece p;
        if (TTF_Font* f = Font(size, bold, italic, NeedsCjk(text), outline)) {
            // Rendered in white, because the colour modulation in Draw multiplies: one texture
            // then serves every colour.
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
                p.texture = SDL_CreateTextureFromSurface(renderer_, s);
                p.width = s->w;
                p.height = s->h;
                SDL_FreeSurface(s);
            }
        }
        // A piece that failed is stored with a null texture and is not tried again while it stays
        // in the map.
        it = pieces_.emplace(std::move(key), p).first;
    }
    it->second.lastUsed = frame_;
    // The pointer stays valid while other pieces are added, since unordered_map does not move its
    // elements; Draw relies on this when it holds a fill and its outline together.
    return it->second.texture ? &it->second : nullptr;
}

void TtfText::Draw(const DrawItem& item, const SDL_FRect& box, float pixelSize) {
    if (!ready_) return;
    int size = std::clamp(static_cast<int>(std::lround(pixelSize)), 4, 400);
    // A sixteenth of the size, but at least one pixel: 48 gives 3, and 20 gives 1.
    int outline = item.outline ? std::max(1, size / 16) : 0;

    // Lay the runs out in lines, each piece one colour.
    struct Placed {
        std::string text;
        Color color;
    };
    // Starts with one line, and a run continues the line the previous run ended on. Each newline
    // opens another, so "A\n" makes two lines and the empty one still takes up height.
    std::vector<std::vector<Placed>> lines(1);
    for (const auto& run : item.runs) {
        size_t start = 0;
        while (start <= run.text.size()) {
            size_t nl = run.text.find('\n', start);
            std::string part = run.text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            if (!part.empty()) lines.back().push_back({std::move(part), run.color});
            if (nl == std::string::npos) break;
            lines.emplace_back();
            start = nl + 1;
        }
    }

    TTF_Font* base = Font(size, item.bold, item.italic, false, 0);
    float lineHeight = base ? static_cast<float>(TTF_FontLineSkip(base)) : size * 1.2f;
    float total = lineHeight * static_cast<float>(lines.size());
    // The alignment is read as row times 3 plus column: 5 gives v = 1 and h = 2, the middle row at
    // the right.
    int v = static_cast<int>(item.align) / 3;  // 0 upper, 1 middle, 2 lower
    int h = static_cast<int>(item.align) % 3;  // 0 left, 1 centre, 2 right
    float y = v == 0 ? box.y : v == 1 ? box.y + (box.h - total) * 0.5f : box.y + box.h - total;

    for (const auto& line : lines) {
        // The width of all pieces has to be known before the first is placed, as centring and
        // right alignment depend on it.
        float width = 0.0f;
        for (const auto& p : line) {
            if (const Piece* r = Render(p.text, size, item.bold, item.italic, 0)) width += static_cast<float>(r->width);
        }
        float x = h == 0 ? box.x : h == 1 ? box.x + (box.w - width) * 0.5f : box.x + box.w - width;
        for (const auto& p : line) {
            const Piece* r = Render(p.text, size, item.bold, item.italic, 0);
            if (!r) continue;
            if (outline > 0) {
                if (const Piece* o = Render(p.text, size, item.bold, item.italic, outline)) {
                    // The outline fades with its text: alpha 0.5 on both gives 0.25.
                    Color32 oc(item.outlineColor.WithAlpha(item.outlineColor.a * p.color.a));
                    SDL_SetTextureColorMod(o->texture, oc.r, oc.g, oc.b);
                    SDL_SetTextureAlphaMod(o->texture, oc.a);
                    // The outlined rendering is larger by the outline on each side, so it starts
                    // that much further up and left to sit evenly behind the fill.
                    SDL_FRect od{x - outline, y - outline, static_cast<float>(o->width), static_cast<float>(o->height)};
                    SDL_RenderCopyF(renderer_, o->texture, nullptr, &od);
                }
            }
            Color32 c(p.color);
            SDL_SetTextureColorMod(r->texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(r->texture, c.a);
            SDL_FRect d{x, y, static_cast<float>(r->width), static_cast<float>(r->height)};
            SDL_RenderCopyF(renderer_, r->texture, nullptr, &d);
            x += static_cast<float>(r->width);
        }
        y += lineHeight;
    }
}

void TtfText::EndFrame() {
    ++frame_;
    constexpr uint64_t kKeepFrames = 180;
    std::erase_if(pieces_, [&](auto& kv) {
        // A piece last used in frame 10 survives until the counter reaches 191. Its texture is
        // destroyed here because Piece does not free it itself.
        if (frame_ - kv.second.lastUsed <= kKeepFrames) return false;
        if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

}  // namespace platform
