#pragma once

namespace testing_support {

class TestPilot;

// How a player who watches no ads spends what was earned between levels, shared by the
// campaign table and the campaign played end to end.
class HangarShopper {
public:
    // From the home screen into the hangar and back: the cheaper of the shown power and
    // level-limit steps of the fighter flown, as long as the gold on hand pays for it. A step
    // the map's progress still locks is left alone. Taps only; what it reads (prices, the gold)
    // is on the screen. The steps bought.
    static int Spend(TestPilot& pilot);
};

}  // namespace testing_support
