#pragma once

class Done_DestroyByContact;

namespace scene {

class BossKit;

// The templates of mini-bosses 6 to 10: the saw ring, the bomber, the gunner with its reticle
// and minions, and the two twin pairs; their tables, and the controller's sounds of these bosses.
class MiniBossScene2 {
public:
    static Done_DestroyByContact& MiniBoss6(BossKit& kit);
    static Done_DestroyByContact& MiniBoss7(BossKit& kit);
    static Done_DestroyByContact& MiniBoss8(BossKit& kit);
    static Done_DestroyByContact& MiniBoss9(BossKit& kit);
    static Done_DestroyByContact& MiniBoss10(BossKit& kit);
};

}  // namespace scene
