/*
 * Finds font files, opens them through SDL_ttf and measures text. A FontKey goes through
 * CachedPath to a file path, and Open turns that path and a pixel size into a face; paths and
 * faces are both kept, so the file search and the loading happen once per entry. LineWidth and
 * LineHeight measure with a face of one fixed size and scale the result, or estimate it when no
 * face is available. The shared instance starts SDL_ttf and holds the faces until its destructor
 * closes them.
 */
#include "platform/ui/FontLibrary.h"

#include <SDL_ttf.h>

#include <filesystem>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace platform {

namespace {

// SDL_ttf reports widths in whole pixels. Measuring at 64 and scaling by size / 64 gives steps of
// a quarter pixel at size 16, and one face per file serves the measuring at every size.
constexpr int kMeasureSize = 64;
constexpr const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";
constexpr const char* kCjkRegular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr const char* kCjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

// With the error_code overload, a path that cannot be examined gives false rather than an
// exception.
bool Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Decodes one UTF-8 code point and advances `i`; a broken byte counts as one character.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes follow, and 0x3F >> extra keeps its payload bits. For E6
    // 97 A5, extra is 2 and the mask 0x0F, so cp goes 0x6, 0x197, 0x65E5. The caller must pass i
    // inside the string; a sequence cut off by the end yields what was read so far.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    uint32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
    ++i;
    for (int k = 0; k < extra && i < s.size(); ++k, ++i) cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
    return cp;
}

bool IsWide(uint32_t cp) { return cp >= 0x2E80 && cp <= 0xFFEF; }

}  // namespace

FontLibrary& FontLibrary::Shared() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() { ttfReady_ = TTF_Init() == 0; }

FontLibrary::~FontLibrary() {
    if (!ttfReady_) return;
    // Faces must be closed before TTF_Quit. A null entry records a file that failed to load.
    for (auto& [key, face] : faces_) {
        if (face) TTF_CloseFont(face);
    }
    TTF_Quit();
}

bool FontLibrary::HasCjk(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        // ASCII is never wide, so plain text passes without decoding.
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            ++i;
            continue;
        }
        if (IsWide(NextCodePoint(utf8, i))) return true;
    }
    return false;
}

// The text is part of the choice: a single wide character sends the whole text to the CJK face,
// whatever font name was asked for.
FontKey FontLibrary::KeyFor(std::string_view fontName, bool bold, bool italic, std::string_view text) {
    return FontKey{std::string(fontName), bold, italic, HasCjk(text)};
}

// The message is logged just the first time `what` is seen; the prefixes "name:" and "file:" keep
// the two kinds of failure apart.
void FontLibrary::WarnOnce(const std::string& what, const std::string& message) {
    if (warned_.insert(what).second) Log::Warning(message);
}

std::string FontLibrary::ResolvePath(const FontKey& key) {
    // CJK keys ignore the name and the italic flag. The regular file is returned unchecked, so if
    // it is absent the failure appears in Open as a null face.
    if (key.cjk) return key.bold && Exists(kCjkBold) ? kCjkBold : kCjkRegular;

    std::string name = key.name.empty() ? kDefaultFont : key.name;
    // Only plain names: a font name from data must not reach outside the font folders.
    bool plain = name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
                 name.find("..") == std::string::npos;
    if (plain) {
        const char* variants[] = {"", ""};
        // DejaVu names its slanted sans files Oblique and its serif ones Italic, so both spellings
        // are tried. Bold italic DejaVuSerif misses on DejaVuSerif-BoldOblique.ttf and is then
        // found as DejaVuSerif-BoldItalic.ttf; with neither present the search goes on to the
        // plain file.
        if (key.bold && key.italic) variants[0] = "-BoldOblique", variants[1] = "-BoldItalic";
        else if (key.bold) variants[0] = "-Bold";
        else if (key.italic) variants[0] = "-Oblique", variants[1] = "-Italic";
        for (const char* v : variants) {
            std::string dejavu = std::string(kDejaVuDir) + name + v + ".ttf";
            if (*v && Exists(dejavu)) return dejavu;
        }
        std::string dejavu = std::string(kDejaVuDir) + name + ".ttf";
        if (Exists(dejavu)) return dejavu;
        std::string packaged = Resources::dataDir() + "/Fonts/" + name + ".ttf";
        if (Exists(packaged)) return packaged;
    }
    if (name != kDefaultFont) {
        WarnOnce("name:" + name, "Font \"" + name + "\" not found; texts in it use " + kDefaultFont);
        // The retry keeps the bold and italic flags. It cannot recurse again, because its name is
        // now the default one.
        FontKey fallback = key;
        fallback.name = kDefaultFont;
        return ResolvePath(fallback);
    }
    return "";
}

_TTF_Font* FontLibrary::Open(const FontKey& key, int pixelSize) {
    if (pixelSize < 1) pixelSize = 1;
    if (!ttfReady_) {
        WarnOnce("ttf", std::string("Fonts: SDL_ttf could not start (") + TTF_GetError() +
                            "); text is measured approximately");
        return nullptr;
    }
    const std::string& path = CachedPath(key);
    auto slot = faces_.find(std::forward_as_tuple(path, pixelSize));
    // A stored null is returned too, so a file that failed is not opened again at this size.
    if (slot != faces_.end()) return slot->second;

    TTF_Font* face = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
    if (!face) {
        WarnOnce("file:" + path, "Font file \"" + (path.empty() ? std::string(kDefaultFont) : path) +
                                     "\" could not be loaded; text is measured approximately");
    } else {
        // A family without a bold or italic file gets the style drawn by the library.
        bool boldFile = path.find("Bold") != std::string::npos || key.cjk;
        bool italicFile = path.find("Oblique") != std::string::npos || path.find("Italic") != std::string::npos;
        int style = TTF_STYLE_NORMAL;
        if (key.bold && !boldFile) style |= TTF_STYLE_BOLD;
        if (key.italic && !italicFile) style |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(face, style);
    }
    faces_[{path, pixelSize}] = face;
    return face;
}

_TTF_Font* FontLibrary::MeasureFace(const FontKey& key) { return Open(key, kMeasureSize); }

// The data folder is part of the lookup, so changing it leads to a new search instead of an old
// path. The returned reference stays valid as entries are added, since std::map does not move its
// elements.
const std::string& FontLibrary::CachedPath(const FontKey& key) {
    const std::string& dataDir = Resources::dataDir();
    auto found = paths_.find(std::forward_as_tuple(key.name, key.bold, key.italic, key.cjk, dataDir));
    if (found != paths_.end()) return found->second;
    return paths_.emplace(std::make_tuple(key.name, key.bold, key.italic, key.cjk, dataDir), ResolvePath(key))
        .first->second;
}

float FontLibrary::LineWidth(std::string_view text, const FontKey& key, float size) {
    if (text.empty()) return 0.0f;
    if (TTF_Font* face = MeasureFace(key)) {
        // The face reads a terminated string: copied into a kept buffer, as labels are
        // measured every time their text changes.
        static thread_local std::string s;
        s.assign(text);
        int w = 0, h = 0;
        // A width of 160 at the reference size becomes 40 at size 16. If SDL_ttf cannot measure
        // the text, the estimate below takes over.
        if (TTF_SizeUTF8(face, s.c_str(), &w, &h) == 0) return static_cast<float>(w) * size / kMeasureSize;
    }
    float width = 0.0f;
    // Wide characters count as a full em and others as 0.55: two Latin letters and one kanji at
    // size 20 give 2.1 * 20 = 42.
    for (size_t i = 0; i < text.size();) width += IsWide(NextCodePoint(text, i)) ? 1.0f : 0.55f;
    return width * size;
}

float FontLibrary::LineHeight(const FontKey& key, float size) {
    if (TTF_Font* face = MeasureFace(key)) return static_cast<float>(TTF_FontLineSkip(face)) * size / kMeasureSize;
    return 1.17f * size;
}

}  // namespace platform
