#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/core/WorldModule.h"
#include "platform/math/Vector2.h"
#include "platform/net/HttpResult.h"
#include "platform/render/Sprite.h"

namespace platform {

// Sprites made from downloaded pictures (icons, profile pictures). A picture is kept under a
// name of its own ("picture:1", ...) that the renderer draws from its bytes; its size is read
// from the picture's header, so a headless run knows it too.
class PictureSprites : public WorldModule {
public:
    explicit PictureSprites(World& world) : WorldModule(world) {}

    // A sprite covering the whole picture with the given pivot; empty when the bytes are not a
    // PNG, JPEG or GIF whose size can be read.
    std::optional<Sprite> Create(const Picture& picture, Vector2 pivot = {0.5f, 0.5f});
    // The picture behind a sprite name made here, or null.
    const Picture* Find(const std::string& name) const;

    // Width and height from the header of a PNG, JPEG or GIF.
    static bool Size(const Picture& picture, int& width, int& height);

private:
    std::map<std::string, Picture> pictures_;
    int next_ = 1;
};

// The current world's sprite of a downloaded picture (see PictureSprites::Create).
std::optional<Sprite> SpriteFromPicture(const Picture& picture, Vector2 pivot = {0.5f, 0.5f});

}  // namespace platform
