#pragma once

#include <string>
#include <utility>

// The pacing of the victory gift box, shared by the component that decides whether a box is due
// at a victory and by the victory screen that pays it: both read and write the same keys.
class GiftBoxPacing {
public:
    static constexpr const char* kClaims = "CountTimeEarnBox";  // boxes claimed, counted up to 2
    static constexpr const char* kChecks = "showCurren";        // victories since the last claim
    static constexpr const char* kWait = "showNextBox";         // victories to wait, 1..3

    // A box was claimed: the count since the last claim starts again, and from the third claim
    // on a new wait is drawn.
    static void Claimed();
    // A victory's check, once the player is past the first level: true when the box is due.
    // Past the second claim each check counts, and the box waits for the drawn count.
    static bool Check();
    // What the box pays for roll `r` (0..99) after a new level, or for any replayed level:
    // gold at `goldFactor` of the level's gold, an item or a gem.
    static std::pair<std::string, int> Reward(bool isNewLevel, int r, int tiencong, float goldFactor);
};
