#pragma once

class Done_DestroyByContact;

namespace scene {

class BossKit;

// The pattern bosses: three campaign shot groups each, a daily group and the daily tiers.
class PatternBossScene {
public:
    static Done_DestroyByContact& AstroChick(BossKit& kit);
    static Done_DestroyByContact& Balut(BossKit& kit);
    static Done_DestroyByContact& Boss_Spider(BossKit& kit);
    static Done_DestroyByContact& TheCloakKnightChicken(BossKit& kit);
    static Done_DestroyByContact& TheDonkeyChicken(BossKit& kit);
    static Done_DestroyByContact& TheGalaxyPirateship(BossKit& kit);
    static Done_DestroyByContact& TheSawerChicken(BossKit& kit);
};

}  // namespace scene
