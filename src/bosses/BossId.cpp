/*
 * Maps a boss id to its class name through a constant table, guarded by the range check of the
 * header.
 */
#include "bosses/BossId.h"

#include <array>

std::string_view BossId::ClassName(int id) {
    // Position is the id: TheSawerChicken stands at 15, BOSSLV48 at 16. A name left out still
    // compiles, shifts the later ones and leaves an empty view at the end.
    static constexpr std::array<std::string_view, kCount> kNames = {
        "LV4_W9_BOSSSHOOT", "LV8_W10_BOSS",     "LV12_W10_BOSS",
        "LV16_W10_BOSS",    "LV20_W10",         "LV24_W10_BOSS",
        "BOSS_LV28",        "AstroChick",       "Balut",
        "Boss_Spider",      "BossLv44",         "TheCloakKnightChicken",
        "BOSSLV60",         "TheDonkeyChicken", "TheGalaxyPirateship",
        "TheSawerChicken",  "BOSSLV48",         "BOSSLV56",
        "MiniBoss1",        "MiniBoss2",        "MiniBoss3",
        "MiniBoss4",        "MiniBoss5",        "MiniBoss6",
        "MiniBoss7",        "MiniBoss8",        "MiniBoss9",
        "MiniBoss10",       "MiniBoss11",       "MiniBoss12",
        "MiniBoss13",       "MiniBoss14",
    };
    return Exists(id) ? kNames[static_cast<size_t>(id)] : std::string_view{};
}
