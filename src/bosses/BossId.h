#pragma once

#include <string_view>

// The boss ids of the level tables: a boss wave's `ID_BOSS`, the index of the boss in the
// tables' boss arrays (`BossDone`, `waveBoss`) and in the boss names. Late campaign levels raise
// the difficulty of ids from kFirstRaised on by three steps, so those ids belong to the bosses
// whose tables have six steps; every boss with three steps sits below it.
class BossId {
public:
    static constexpr int LV4_W9_BOSSSHOOT = 0;
    static constexpr int LV8_W10_BOSS = 1;
    static constexpr int LV12_W10_BOSS = 2;
    static constexpr int LV16_W10_BOSS = 3;
    static constexpr int LV20_W10 = 4;
    static constexpr int LV24_W10_BOSS = 5;
    static constexpr int BOSS_LV28 = 6;
    static constexpr int AstroChick = 7;
    static constexpr int Balut = 8;
    static constexpr int Boss_Spider = 9;
    static constexpr int BossLv44 = 10;
    static constexpr int TheCloakKnightChicken = 11;
    static constexpr int BOSSLV60 = 12;
    static constexpr int TheDonkeyChicken = 13;
    static constexpr int TheGalaxyPirateship = 14;
    static constexpr int TheSawerChicken = 15;
    static constexpr int BOSSLV48 = 16;
    static constexpr int BOSSLV56 = 17;
    static constexpr int MiniBoss1 = 18;  // MiniBoss1 .. MiniBoss14 are 18 .. 31
    static constexpr int MiniBoss14 = 31;

    static constexpr int kCount = 32;
    static constexpr int kFirstRaised = 16;

    static constexpr bool Exists(int id) { return id >= 0 && id < kCount; }
    static constexpr int MiniBoss(int n) { return MiniBoss1 + n - 1; }
    // The class of boss `id`, empty for an id that names no boss.
    static std::string_view ClassName(int id);
};
