#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {
class SkeletonData;
}

// One creature of the menu's random animation: its skeleton, the chain of five animations,
// the events that end the first four and the two skins it may wear.
struct EachSpinMenu {
    std::shared_ptr<const platform::SkeletonData> type_enemy;
    std::vector<std::string> idle;    // at least 5
    std::vector<std::string> event0;  // at least 4
    std::vector<std::string> Skin;    // at least 2
};
