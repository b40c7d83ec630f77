#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

struct _TTF_Font;

namespace platform {

// Which face a text asks for.
struct FontKey {
    std::string name;  // "" is the default face
    bool bold = false;
    bool italic = false;
    bool cjk = false;  // the text holds Chinese, Japanese or Korean characters
};

// The fonts texts are measured with and drawn in: DejaVu faces by name, a file of that
// name under the data folder's Fonts/, and Noto CJK for Japanese. Open faces are shared
// by every world of the process. A face that cannot load falls back to the default one,
// and without any face text is measured with a fixed approximate metric; each such
// fallback is logged once.
class FontLibrary {
public:
    static constexpr const char* kDefaultFont = "DejaVuSans";

    static FontLibrary& Shared();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // An open face at a pixel size, for drawing; null when no face can load.
    _TTF_Font* Open(const FontKey& key, int pixelSize);
    // The width in pixels of one line of UTF-8 text at `size` pixels.
    float LineWidth(std::string_view text, const FontKey& key, float size);
    // The distance between two lines' baselines at `size` pixels.
    float LineHeight(const FontKey& key, float size);
    // The file a key stands for, or "" when there is none.
    std::string ResolvePath(const FontKey& key);

    static bool HasCjk(std::string_view utf8);
    static FontKey KeyFor(std::string_view fontName, bool bold, bool italic, std::string_view text);

private:
    FontLibrary();
    // The face measured at the reference size, or null for the approximate metric.
    _TTF_Font* MeasureFace(const FontKey& key);
    // ResolvePath, looked up once per key and data folder: texts are measured every time they
    // change, and asking the file system each time cost more than the measuring.
    const std::string& CachedPath(const FontKey& key);
    void WarnOnce(const std::string& what, const std::string& message);

    bool ttfReady_ = false;
    std::map<std::tuple<std::string, int>, _TTF_Font*, std::less<>> faces_;  // (path, size) -> face
    // (name, bold, italic, cjk, data folder) -> path
    std::map<std::tuple<std::string, bool, bool, bool, std::string>, std::string, std::less<>> paths_;
    std::set<std::string> warned_;
};

}  // namespace platform
