#pragma once

#include <cstdint>
#include <string>
#include <vector>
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
    // Signs the player in to the game-services stand-in, whose answers then come at once.
    void SignInGameServices();
    // Scores the stand-in kept on the campaign, boss and endless boards, in that order
    // (-1 where the player has none).
    std::vector<long long> BoardScores();
    // How many scores reached the stand-in.
    int Submissions() const;
};

}  // namespace testing_support
