#pragma once

class Done_DestroyByContact;

namespace scene {

class BossKit;

// The templates of the laser mini-bosses 11 to 14: their emitters, warning lines and beams,
// big bullets, homing bullets and bar of emitters, their tables, and the controller's sounds
// of these bosses.
class LaserBossScene {
  public:
    static Done_DestroyByContact& MiniBoss11(BossKit& kit);
    static Done_DestroyByContact& MiniBoss12(BossKit& kit);
    static Done_DestroyByContact& MiniBoss13(BossKit& kit);
    static Done_DestroyByContact& MiniBoss14(BossKit& kit);
};

}  // namespace scene
