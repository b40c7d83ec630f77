#pragma once

#include <string>

namespace platform {

class World;

// Writes what a world's draw list shows as a PNG of the logical screen's size, drawn in
// software so that it needs no window.
class Screenshot {
public:
    // False, with a log line, when the picture cannot be made or written.
    static bool Write(World& world, const std::string& path);
};

}  // namespace platform
