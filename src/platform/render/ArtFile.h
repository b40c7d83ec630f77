#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The PNG that replaces a procedural drawing: data/sprites/<name>.png.
class ArtFile {
public:
    // Names are plain file names (letters, digits, '_', '-', '.', ' ', and '/' between
    // folders); anything else, or "..", never reaches the file system.
    static bool IsSafeName(std::string_view name);
    // The override's path when the file exists.
    static std::optional<std::string> PngPath(std::string_view name);
    // Width and height from the override's header; false without a readable PNG.
    static bool PngSize(std::string_view name, int& width, int& height);
};

}  // namespace platform
