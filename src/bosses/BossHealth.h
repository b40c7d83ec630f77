#pragma once

namespace platform {
class GameObject;
}

class Done_DestroyByContact;

// The health hand-off of the bosses that set their own health.
class BossHealth {
public:
    // The boss object carries `Infomation_of_boss`: only then do the mini-bosses read their
    // difficulty and hand their table's health over.
    static bool CarriesInfo(const platform::GameObject& boss);
    // The remote boss-health factor (1 without the holder).
    static float Ratio();
    // Hands `health` to `done`, times the remote factor when `withRatio`.
    static void Give(Done_DestroyByContact& done, float health, bool withRatio);
};
