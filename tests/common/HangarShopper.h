#pragma once

namespace testing_support {

class TestPilot;

// How a player who watches no ads spends what was earned between levels, shared by the
// campaign table and the campaign played end to end.
class HangarShopper {
public:
    // From the home screen into the hangar and back. The ship flies whichever owned fighter
    // it picked up last, so every owned fighter is raised: the cheapest shown gold step
    // (power or level limit) of any owned fighter, as long as the gold on hand less `keep`
    // (kept for a revive) pays for it. Once every owned fighter shows no gold step left, the
    // next fighter for gold is bought the same way (its steps come next). A step or fighter
    // the map's progress still locks is left alone. Taps only; what it reads (prices,
    // currency icons, the gold) is on the screen. The steps and fighters bought.
    static int Spend(TestPilot& pilot, int keep = 0);
};

}  // namespace testing_support
