#pragma once

#include <optional>
#include <string>

namespace platform {

// The packaged resources under the data folder.
class Resources {
public:
    // A text asset by path without extension: "Xml/PAPER/paperEN" finds
    // data/Xml/PAPER/paperEN.xml (or .txt, .json). Empty when missing; the caller reports it.
    static std::optional<std::string> LoadText(const std::string& path);
    static const std::string& dataDir();
    static void SetDataDir(std::string dir);
};

}  // namespace platform
