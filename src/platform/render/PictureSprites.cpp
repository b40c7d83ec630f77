/*
 * Reads the pixel size of a PNG, JPEG or GIF from its header bytes and turns the picture into a
 * named sprite. Size tries the three parsers in turn; Create calls it, then stores a copy of the
 * picture under a fresh name, by which Find later gets the bytes back. No pixels are decoded, so
 * broken image data behind a good header still yields a sprite.
 */
#include "platform/render/PictureSprites.h"

#include "platform/core/World.h"

namespace platform {

namespace {

uint32_t Big32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

bool PngSize(const std::vector<uint8_t>& b, int& w, int& h) {
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (b.size() < 24) return false;
    for (int i = 0; i < 8; ++i)
        if (b[i] != kSignature[i]) return false;
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return false;
    // A stored value of 2^31 or more becomes negative here, and Size then rejects it.
    w = static_cast<int>(Big32(b, 16));
    h = static_cast<int>(Big32(b, 20));
    return true;
}

bool GifSize(const std::vector<uint8_t>& b, int& w, int& h) {
    if (b.size() < 10 || b[0] != 'G' || b[1] != 'I' || b[2] != 'F') return false;
    w = b[6] | (b[7] << 8);
    h = b[8] | (b[9] << 8);
    return true;
}

// Walks the segments up to the first start-of-frame.
bool JpegSize(const std::vector<uint8_t>& b, int& w, int& h) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
    size_t at = 2;
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return false;
        const uint8_t marker = b[at + 1];
        const size_t length = (size_t{b[at + 2]} << 8) | b[at + 3];
        if (length < 2) return false;
        // C4, C8 and CC lie inside the start-of-frame range but mark other segments, which carry
        // no size.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (at + 9 > b.size()) return false;
            // The frame header stores height before width, after one precision byte.
            h = (b[at + 5] << 8) | b[at + 6];
            w = (b[at + 7] << 8) | b[at + 8];
            return true;
        }
        // The length counts its own two bytes but not the marker's two: from 2, a length of 16
        // leads to 20.
        at += 2 + length;
    }
    return false;
}

}  // namespace

bool PictureSprites::Size(const Picture& picture, int& width, int& height) {
    const auto& b = picture.bytes;
    int w = 0, h = 0;
    // A parser writes w and h only when it succeeds, so a failed attempt leaves nothing behind for
    // the next.
    if (!PngSize(b, w, h) && !JpegSize(b, w, h) && !GifSize(b, w, h)) return false;
    // The renderer makes no texture beyond this side.
    if (w <= 0 || h <= 0 || w > 4096 || h > 4096) return false;
    width = w;
    height = h;
    return true;
}

std::optional<Sprite> PictureSprites::Create(const Picture& picture, Vector2 pivot) {
    int w = 0, h = 0;
    if (!Size(picture, w, h)) return std::nullopt;
    Sprite s;
    s.name = "picture:" + std::to_string(next_++);
    s.rect = Rect(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h));
    s.pivot = pivot;
    pictures_.emplace(s.name, picture);
    return s;
}

const Picture* PictureSprites::Find(const std::string& name) const {
    auto it = pictures_.find(name);
    return it == pictures_.end() ? nullptr : &it->second;
}

std::optional<Sprite> SpriteFromPicture(const Picture& picture, Vector2 pivot) {
    return World::Current().Module<PictureSprites>().Create(picture, pivot);
}

}  // namespace platform
