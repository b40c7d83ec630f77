#include "platform/render/Sprite.h"

#include "platform/render/ArtFile.h"
#include "platform/render/ProceduralArt.h"
#include "platform/resources/Resources.h"

#include <unordered_map>
#include <utility>

namespace platform {

Sprite Sprite::Named(const std::string& name) {
    Sprite s;
    s.name = name;
    if (name.empty()) return s;
    // Sprites are named each time a bullet or skin is set up in battle: each name's size is
    // looked up (a file's header, or the drawn art's style) once per data folder.
    struct Sizes {
        std::string dataDir;
        std::unordered_map<std::string, std::pair<int, int>> byName;
    };
    static Sizes sizes;
    if (sizes.dataDir != Resources::dataDir()) {
        sizes.dataDir = Resources::dataDir();
        sizes.byName.clear();
    }
    auto it = sizes.byName.find(name);
    if (it == sizes.byName.end()) {
        int w = 0, h = 0;
        if (!ArtFile::PngSize(name, w, h)) {
            auto style = ProceduralArt::StyleOf(name);
            w = style.width;
            h = style.height;
        }
        it = sizes.byName.emplace(name, std::make_pair(w, h)).first;
    }
    s.rect = Rect(0, 0, static_cast<float>(it->second.first), static_cast<float>(it->second.second));
    return s;
}

}  // namespace platform
