#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ScenePilot.h"
#include "battle/PlayerControll.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"

using namespace platform;
using testing_support::ScenePilot;

namespace {

// The view the ship's shots sweep: the camera's half height and the screen's proportions.
constexpr float kViewHalfHeight = 5.0f;

float ViewHalfWidth() {
    return kViewHalfHeight * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

// What the ship's shots reach: the width of the view, from the lowest place the ship can
// stand up to the top edge.
bool InReach(const Done_DestroyByContact& e) {
    const Vector3 at = e.transform().position();
    const Done_GameController* c = Done_GameController::Current;
    const float lowest = c && c->playerControll ? c->playerControll->yMin : -kViewHalfHeight;
    return std::fabs(at.x) <= ViewHalfWidth() && at.y >= lowest && at.y <= kViewHalfHeight;
}

// Where the enemies left out of reach stand, the first few of them.
std::string OutOfReach(const ScenePilot& b) {
    std::ostringstream out;
    int n = 0;
    for (const Done_DestroyByContact* e : b.OnStage()) {
        if (InReach(*e)) continue;
        if (n++ < 6) {
            const Vector3 at = e->transform().position();
            out << ' ' << e->gameObject().name() << "(" << at.x << ", " << at.y << ")";
        }
    }
    out << " [" << n << " out of reach]";
    return out.str();
}

// What the wave now on stage is made of: its spawner and formation.
std::string WaveParts(const Done_GameController& c) {
    std::string parts;
    const Transform& level = c.Lv->transform();
    for (int w = 0; w < level.childCount(); ++w) {
        const Transform& container = *level.GetChild(w);
        if (!container.gameObject().activeSelf()) continue;
        for (int i = 1; i < container.childCount(); ++i) parts += " " + container.GetChild(i)->gameObject().name();
    }
    return parts;
}

const char* const kDifficulty[] = {"Normal", "Hard", "Hell"};

}  // namespace

class EveryCampaignWave : public testing::TestWithParam<std::tuple<int, int>> {};

// Each of the 60 levels, where only what comes within the reach of the
// ship's shots can be hit: every enemy of every wave must come within it, so every wave ends.
TEST_P(EveryCampaignWave, BringsEveryEnemyWithinReach) {
    const auto [level, difficulty] = GetParam();
    ScenePilot b(2000 + static_cast<uint64_t>(100 * difficulty + level));
    Done_GameController& c = *b.c;
    Store::SetInt("level_name", level - 1);
    c.Default_State();
    c.luachontenman(level);
    c.difficulty = difficulty;
    if (!c.Lv) c.Khoidong();  // from the pre-level shop's start button
    ASSERT_TRUE(c.Lv) << "level " << level;
    const int waves = c.Lv->transform().childCount();
    const double bound = 40.0 + 45.0 * waves;

    // A wave stuck with its enemies out of reach stops the run at once: the longest wave (a
    // shower of slow rocks, or a boss) is over well within this.
    constexpr double kWaveBound = 120.0;
    int wave = -1;
    double waveStart = 0.0;
    bool stuck = false;
    const bool won = b.PlayUntil(
        [&] {
            const double now = Time::time();
            // The ship roams the lower half as a player's would: enemies that dive at it
            // follow it into view rather than to where a still ship stands at the bottom.
            if (c.player && c.player->activeInHierarchy())
                c.player->transform().SetPosition(Vector3(static_cast<float>(1.8 * std::sin(now / 3.0)),
                                                          static_cast<float>(-2.5 + 1.5 * std::sin(now / 5.0)), 0.0f));
            if (c.soHieuWave != wave) wave = c.soHieuWave, waveStart = now;
            stuck = now - waveStart > kWaveBound;
            return c.state_Idle_Win_Lost == 1 || stuck;
        },
        bound, [](const Done_DestroyByContact& e) { return InReach(e); });
    ASSERT_TRUE(won && !stuck) << "level " << level << " " << kDifficulty[difficulty] << " not won, "
                               << (stuck ? "a wave took over 120 s" : "out of time") << ": " << b.WhatIsLeft()
                               << " of " << waves << " (" << WaveParts(c) << ");" << OutOfReach(b) << "\n"
                               << b.Errors();
    EXPECT_EQ(b.Errors(), "") << "level " << level;
}

// Every level once, the difficulties taken in turn: the waves' places and paths are the same at
// each difficulty, only their speeds and timing change, and three plays of every level would
// cost CI three times the all-levels run.
std::vector<std::tuple<int, int>> LevelsInTurn() {
    std::vector<std::tuple<int, int>> cases;
    for (int level = 1; level <= 60; ++level) cases.emplace_back(level, (level - 1) % 3);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Campaign, EveryCampaignWave, testing::ValuesIn(LevelsInTurn()),
                         [](const testing::TestParamInfo<std::tuple<int, int>>& info) {
                             return "Level" + std::to_string(std::get<0>(info.param)) +
                                    kDifficulty[std::get<1>(info.param)];
                         });
