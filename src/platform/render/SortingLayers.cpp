/*
 * Turns layer names into draw-order numbers, and counts up a generation on each new list so that
 * holders of cached numbers can tell they are stale.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

void SortingLayers::Define(std::vector<std::string> backToFront) {
    if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end())
        backToFront.insert(backToFront.begin(), "Default");
    names_ = std::move(backToFront);
    ++generation_;
}

int SortingLayers::ValueOf(std::string_view name) {
    if (name.empty() || name == "Default") {
        name = "Default";
    }
    auto at = [&](std::string_view n) {
        return static_cast<int>(std::find(names_.begin(), names_.end(), n) - names_.begin());
    };
    int index = at(name);
    int zero = at("Default");
    if (index == static_cast<int>(names_.size())) {
        if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
            warned_.emplace_back(name);
            Log::Warning("Unknown sorting layer \"", name, "\"; drawing it with \"Default\"");
        }
        return 0;
    }
    // With the list Back, Default, Front, "Back" gives 0 - 1 = -1 and "Front" gives 2 - 1 = 1.
    return index - zero;
}

}  // namespace platform
