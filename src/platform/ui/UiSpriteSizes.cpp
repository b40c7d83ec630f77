/*
 * Looks a sprite's size up among those set by hand first, then asks the resolver.
 */
#include "platform/ui/UiSpriteSizes.h"

namespace platform {

std::optional<Vector2> UiSpriteSizes::Find(std::string_view sprite) const {
    if (auto it = sizes_.find(std::string(sprite)); it != sizes_.end()) return it->second;
    if (resolver_) return resolver_(sprite);
    return std::nullopt;
}

}  // namespace platform
