#pragma once

class Done_DestroyByContact;

namespace scene {

class BossKit;

// The level bosses of levels 16 and 20: lists of five-step entries and their own bullets.
class MultiStepBossScene {
public:
    static Done_DestroyByContact& LV16(BossKit& kit);
    static Done_DestroyByContact& LV20(BossKit& kit);
};

}  // namespace scene
