#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include <SDL.h>
#include <SDL_ttf.h>

namespace platform {

struct DrawItem;

// Text for the window: DejaVu Sans in its regular, bold and oblique faces, Noto Sans CJK for
// Chinese, Japanese and Korean, with outlines. Rendered pieces are kept while in use.
class TtfText {
public:
    explicit TtfText(SDL_Renderer* renderer);
    ~TtfText();
    TtfText(const TtfText&) = delete;
    TtfText& operator=(const TtfText&) = delete;

    // Draws the item's runs aligned in `box` (window pixels, top-left origin) at `pixelSize`.
    void Draw(const DrawItem& item, const SDL_FRect& box, float pixelSize);
    // Forgets pieces not drawn for a few seconds.
    void EndFrame();

private:
    struct Piece {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    using FontKey = std::tuple<int, bool, bool, bool, int>;  // size, bold, italic, cjk, outline
    TTF_Font* Font(int size, bool bold, bool italic, bool cjk, int outline);
    const Piece* Render(const std::string& text, int size, bool bold, bool italic, int outline);

    SDL_Renderer* renderer_;
    bool ready_ = false;
    std::map<FontKey, TTF_Font*> fonts_;
    std::unordered_map<std::string, Piece> pieces_;
    uint64_t frame_ = 0;
    bool warned_ = false;
};

}  // namespace platform
