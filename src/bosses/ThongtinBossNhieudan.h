#pragma once

#include <vector>

#include "bosses/Cum.h"

// One difficulty's record of a boss with any number of fire groups.
struct ThongtinBossNhieudan {
    float mau = 0.0f;
    std::vector<Cum> cum;
};
