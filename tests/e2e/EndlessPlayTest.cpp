#include <gtest/gtest.h>

#include <string>

#include "PilotPlay.h"
#include "platform/ui/Text.h"
#include "screens/FormEndless.h"

using namespace platform;
using testing_support::PilotPlay;
using testing_support::PilotSession;
using testing_support::TestPilot;

// Endless mode from its screen on the map: the pilot plays past wave 10, then flies to its
// defeat; the run's coins are paid and its best wave stored. The save reopened shows that
// best wave on the endless screen and hands over the first milestone's box once. The save is
// seeded as ten campaign levels leave it, the first fighter upgraded as they allow; until
// wave 12 the pilot takes the revives its coins and gems pay for.
TEST(EndlessPlay, RunsPastWaveTenToADefeatAndKeepsItsBestWave) {
    PilotSession s;
    PilotPlay::SeedLaterSave(10);
    PilotPlay::SeedUpgradedFighter(10, 20000, 500);
    s.Launch();
    TestPilot& p = s.pilot();
    ASSERT_TRUE(PilotPlay::OpenMap(p)) << PilotPlay::Where(p);
    ASSERT_TRUE(p.TapWhenReady("EndlessButton", 10.0)) << PilotPlay::Where(p);
    ASSERT_TRUE(p.TapWhenReady("PlayEndless", 10.0)) << PilotPlay::Where(p);
    ASSERT_TRUE(PilotPlay::EnterBattle(p)) << PilotPlay::Where(p);
    ASSERT_EQ(PilotPlay::Game().typePlay, TypePlay::endless);
    const int gold = Store::GetInt("gold");

    // Played to stay alive until wave 12 has begun, then flown into the enemies.
    PilotPlay::Spent revives;
    ASSERT_EQ(PilotPlay::FlyToWin(p, 480.0, [] { return PilotPlay::Game().soHieuWave >= 12; }, &revives), 0)
        << "the pilot fell before wave 12: " << PilotPlay::Where(p);
    ASSERT_GE(PilotPlay::Game().soHieuWave, 12) << PilotPlay::Where(p);
    p.reckless = true;
    ASSERT_EQ(PilotPlay::FlyToEnd(p, 60.0), 2) << PilotPlay::Where(p);
    const int waves = PilotPlay::Game().soHieuWave - 1;
    EXPECT_GE(waves, 11);
    s.tw().StepSeconds(6.0);
    EXPECT_EQ(Store::GetInt("highscore200"), waves);
    const int earned = static_cast<int>((1.0f + 0.1f * static_cast<float>(waves)) * static_cast<float>(70 * waves));
    EXPECT_GE(Store::GetInt("gold"), gold - revives.gold + earned) << "the run's coins are paid";
    const int paid = Store::GetInt("gold");
    const int boxes = Store::GetInt(FormEndless::kBoxes[0]);

    s.Restart();
    p.reckless = false;
    EXPECT_EQ(Store::GetInt("highscore200"), waves);
    EXPECT_EQ(Store::GetInt("gold"), paid);
    ASSERT_TRUE(PilotPlay::OpenMap(p)) << PilotPlay::Where(p);
    ASSERT_TRUE(p.TapWhenReady("EndlessButton", 10.0)) << PilotPlay::Where(p);
    s.tw().StepSeconds(0.5);
    const Text* best = p.Shown("HighWave") ? p.Shown("HighWave")->GetComponent<Text>() : nullptr;
    ASSERT_TRUE(best);
    EXPECT_EQ(best->text(), std::to_string(waves));
    ASSERT_TRUE(p.TapWhenReady("BTN0", 5.0)) << "the first milestone's box: " << PilotPlay::Where(p);
    s.tw().StepSeconds(1.0);
    EXPECT_EQ(Store::GetInt(FormEndless::kBoxes[0]), boxes + 1);
    EXPECT_EQ(p.Reachable("BTN0"), nullptr) << "a milestone's box is handed over once";
    EXPECT_EQ(s.Errors(), "");
}
