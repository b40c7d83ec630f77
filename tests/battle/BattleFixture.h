#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "battle/Done_GameController.h"
#include "common/TestWorld.h"

namespace testing_support {

// A test world holding the authored battle scene, past the controller's first frame.
class BattleFixture {
public:
    explicit BattleFixture(uint64_t seed = 12345);

    TestWorld w;
    Done_GameController* c = nullptr;

    // What the battle display's bullet-level label shows.
    std::string PowerText() const;
    // Puts the controller into a running fight on `fighter` at bullet level `dan`, with the
    // steering switched off.
    void StartFight(int fighter = 0, int dan = 1);
    // Steps until the analytics start-up lets events through.
    void WaitForAnalytics();
    // The last analytics event sent and its integer parameter "number" (-1 without one).
    std::pair<std::string, int> LastAnalyticsEvent();
};

}  // namespace testing_support
