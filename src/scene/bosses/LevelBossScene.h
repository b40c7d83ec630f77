#pragma once

#include <array>
#include <vector>

#include "bosses/ThongtinBoss.h"

class Done_DestroyByContact;

namespace scene {

class BossKit;

// The scripted level bosses that fire their own pooled bullets: their templates and tables.
class LevelBossScene {
public:
    // The delay pairs of a daily entry that the ramp leaves alone.
    struct Delays {
        float min1, max1, min2, max2, min3, max3;
    };
    // A boss's tables: one entry per campaign difficulty, and the two designed daily entries
    // with the delays of the eight between them.
    struct Tables {
        std::array<ThongtinBoss, 3> campaign;
        ThongtinBoss daily0;
        ThongtinBoss daily9;
        std::array<Delays, 8> dailyDelays;
    };

    static Done_DestroyByContact& LV4(BossKit& kit);
    static Done_DestroyByContact& LV8(BossKit& kit);
    static Done_DestroyByContact& LV12(BossKit& kit);

    // The ten-entry daily table as authored: entries 0 and 9, and the delays of 1..8 (the rest
    // of those entries is filled in by the boss's ramp).
    static std::vector<ThongtinBoss> DailyTable(const Tables& t);
};

}  // namespace scene
