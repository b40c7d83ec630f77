#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/WorldModule.h"

namespace platform {

// The named draw layers of a world, from back to front. A layer's value is its place
// relative to "Default" (value 0), so layers defined before it draw behind it.
class SortingLayers : public WorldModule {
public:
    explicit SortingLayers(World& world) : WorldModule(world) {}

    // "Default" is added at the front when the list lacks it.
    void Define(std::vector<std::string> backToFront);
    // Unknown names draw with "Default", with one warning per name.
    int ValueOf(std::string_view name);
    const std::vector<std::string>& names() const { return names_; }
    // Bumped by Define, so that renderers know to look their layer up again.
    unsigned generation() const { return generation_; }

private:
    std::vector<std::string> names_{"Default"};
    std::vector<std::string> warned_;
    unsigned generation_ = 1;
};

}  // namespace platform
