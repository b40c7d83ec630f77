#include "platform/render/Sprite.h"

#include "platform/render/ArtFile.h"
#include "platform/render/ProceduralArt.h"

namespace platform {

Sprite Sprite::Named(const std::string& name) {
    Sprite s;
    s.name = name;
    if (name.empty()) return s;
    int w = 0, h = 0;
    if (!ArtFile::PngSize(name, w, h)) {
        auto style = ProceduralArt::StyleOf(name);
        w = style.width;
        h = style.height;
    }
    s.rect = Rect(0, 0, static_cast<float>(w), static_cast<float>(h));
    return s;
}

}  // namespace platform
