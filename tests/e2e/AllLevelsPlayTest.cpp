#include <gtest/gtest.h>

#include <string>

#include "ScenePilot.h"

using namespace platform;
using testing_support::ScenePilot;

class EveryCampaignLevel : public testing::TestWithParam<int> {};

// Each of the 60 levels at normal, played from its start to its victory.
TEST_P(EveryCampaignLevel, IsWonByHittingEveryEnemyAsItComes) {
    const int level = GetParam();
    ScenePilot b(1000 + static_cast<uint64_t>(level));
    Done_GameController& c = *b.c;
    Store::SetInt("level_name", level - 1);
    c.Default_State();
    c.luachontenman(level);
    if (!c.Lv) c.Khoidong();  // from the pre-level shop's start button
    ASSERT_TRUE(c.Lv) << "level " << level;
    const int waves = c.Lv->transform().childCount();
    // Generous for the longest waves (showers, bosses), tight enough to catch a stuck one.
    const double bound = 40.0 + 45.0 * waves;

    const bool won = b.PlayUntil([&] { return c.state_Idle_Win_Lost == 1; }, bound);
    ASSERT_TRUE(won) << "level " << level << " not won within " << bound << " s: " << b.WhatIsLeft() << " of "
                     << waves << "\n"
                     << b.Errors();
    EXPECT_EQ(c.soHieuWave, waves) << "level " << level;
    b.tw.StepSeconds(8.0);
    EXPECT_EQ(Store::GetInt("level_name"), level) << "level " << level;
    EXPECT_EQ(b.Errors(), "") << "level " << level;
}

INSTANTIATE_TEST_SUITE_P(Campaign, EveryCampaignLevel, testing::Range(1, 61),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

class EndlessRun : public testing::TestWithParam<uint64_t> {};

// Endless runs draw their waves at random: three draws, each played past its twentieth wave.
TEST_P(EndlessRun, ReachesWaveTwenty) {
    ScenePilot b(GetParam());
    Done_GameController& c = *b.c;
    c.Default_State();
    c.PressEndlessBtn();  // draws the run's waves
    c.luachontenman(201);
    if (!c.Lv) c.Khoidong();
    ASSERT_TRUE(c.Lv);
    const bool reached = b.PlayUntil([&] { return c.soHieuWave > 20 || c.state_Idle_Win_Lost == 1; }, 20 * 60.0);
    ASSERT_TRUE(reached) << "seed " << GetParam() << ": " << b.WhatIsLeft() << "\n" << b.Errors();
    EXPECT_EQ(b.Errors(), "") << "seed " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Seeds, EndlessRun, testing::Values(1u, 2u, 3u));
