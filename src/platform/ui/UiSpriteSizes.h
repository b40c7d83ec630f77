#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/WorldModule.h"
#include "platform/math/Vector2.h"

namespace platform {

// The pixel size of each sprite, for images set to their native size or keeping their
// aspect. The art library answers through the resolver; single sizes can be set by hand.
class UiSpriteSizes : public WorldModule {
public:
    explicit UiSpriteSizes(World& world) : WorldModule(world) {}

    using Resolver = std::function<std::optional<Vector2>(std::string_view sprite)>;
    void SetResolver(Resolver resolver) { resolver_ = std::move(resolver); }
    void Set(std::string sprite, Vector2 size) { sizes_[std::move(sprite)] = size; }
    std::optional<Vector2> Find(std::string_view sprite) const;

private:
    Resolver resolver_;
    std::unordered_map<std::string, Vector2> sizes_;
};

}  // namespace platform
