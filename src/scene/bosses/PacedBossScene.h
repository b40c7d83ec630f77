#pragma once

class Done_DestroyByContact;

namespace scene {

class BossKit;

// The level bosses that fire one authored shot group, tuned by difficulty: levels 24, 28, 44,
// 48, 56 and 60.
class PacedBossScene {
public:
    static Done_DestroyByContact& LV24(BossKit& kit);
    static Done_DestroyByContact& LV28(BossKit& kit);
    static Done_DestroyByContact& Lv44(BossKit& kit);
    static Done_DestroyByContact& LV48(BossKit& kit);
    static Done_DestroyByContact& LV56(BossKit& kit);
    static Done_DestroyByContact& LV60(BossKit& kit);
};

}  // namespace scene
