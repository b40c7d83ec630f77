#pragma once

class Done_DestroyByContact;

namespace scene {

class BossKit;

// The templates of mini-bosses 1 to 5: their figures, parts, twins, small bosses, hands,
// cards and saw blades, their tables, and the controller's sounds of these bosses.
class MiniBossScene {
public:
    static Done_DestroyByContact& MiniBoss1(BossKit& kit);
    static Done_DestroyByContact& MiniBoss2(BossKit& kit);
    static Done_DestroyByContact& MiniBoss3(BossKit& kit);
    static Done_DestroyByContact& MiniBoss4(BossKit& kit);
    static Done_DestroyByContact& MiniBoss5(BossKit& kit);
};

}  // namespace scene
