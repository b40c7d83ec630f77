/*
 * Finds the PNG for a sprite name under the data directory and reads its size from the first 24
 * bytes, without decoding the picture. PngSize goes through PngPath, which checks the name before
 * building a path from it.
 */
#include "platform/render/ArtFile.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

namespace platform {

bool ArtFile::IsSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    // Refuses two dots anywhere, so a name such as "a..b" fails as well as one that climbs out of
    // the folder.
    if (name.find("..") != std::string_view::npos || name.find("//") != std::string_view::npos)
        return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == '.' || c == ' ' || c == '/' || c == '(' || c == ')';
        if (!ok) return false;
    }
    return true;
}

std::optional<std::string> ArtFile::PngPath(std::string_view name) {
    if (!IsSafeName(name)) return std::nullopt;
    std::string path = Resources::dataDir() + "/sprites/" + std::string(name) + ".png";
    // With an error code the check doesn't throw; a file system error reads as no file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    return path;
}

bool ArtFile::PngSize(std::string_view name, int& width, int& height) {
    auto path = PngPath(name);
    if (!path) return false;
    std::ifstream f(*path, std::ios::binary);
    std::array<unsigned char, 24> h{};
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    bool ok = static_cast<bool>(f.read(reinterpret_cast<char*>(h.data()), h.size()));
    for (int i = 0; ok && i < 8; ++i) ok = h[static_cast<size_t>(i)] == kSignature[i];
    ok = ok && h[12] == 'I' && h[13] == 'H' && h[14] == 'D' && h[15] == 'R';
    // PNG stores numbers with the high byte first: bytes 0, 0, 2, 0 give 512.
    auto be32 = [&](size_t at) {
        return (uint32_t{h[at]} << 24) | (uint32_t{h[at + 1]} << 16) | (uint32_t{h[at + 2]} << 8) |
               uint32_t{h[at + 3]};
    };
    uint32_t w = ok ? be32(16) : 0, hh = ok ? be32(20) : 0;
    // The upper bound is tested while the values are unsigned, so the casts to int below can't
    // overflow. Width and height stay untouched on failure.
    if (!ok || w == 0 || hh == 0 || w > 16384 || hh > 16384) {
        Log::Warning("Sprite file ", *path, " is not a readable PNG; drawing \"", name, "\" instead");
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(hh);
    return true;
}

}  // namespace platform
