#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/SkeletonData.h"

// The look of one enemy placement of a wave: an animation and a skin of a skeleton, the members
// it dresses (member x[i] of group y[i]) and the explosion they take.
struct Point_Instantiate {
    std::string animationName;
    std::string mySkinName;
    std::shared_ptr<const platform::SkeletonData> type_enemy;
    std::vector<int> x;
    std::vector<int> y;
    int TypeExplosion = 0;
};
