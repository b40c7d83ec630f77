/*
 * Builds small levels in a simulated world and checks the chain of waves: title, spawner and
 * formation appearing in turn, one container handing over to the next, and the level being won. A
 * test lays out containers with Level, then either activates one and steps frames to time its
 * parts, or places a wave and ends it by kills, a direct hand-over or the developer shortcut. The
 * controller f.c carries the shared state: soHieuWave names the running wave counted from 1, while
 * containers count from 0, and soLuongEnemy is the kill countdown. Two tests cover the bomb.
 */
#include <gtest/gtest.h>

#include <string>

#include "WaveFixture.h"
#include "battle/DeveloperSwitch.h"
#include "battle/PlayerControll.h"
#include "battle/taothienthach.h"
#include "devtools/FormHack.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "screens/FormParameterCampaign.h"

using namespace platform;
using testing_support::WaveFixture;

namespace {

bool Won(const WaveFixture& f) { return f.c->state_Idle_Win_Lost == 1; }

// Seconds from now until `object` is shown, stepping frame by frame; -1 past `limit`.
double SecondsUntilShown(WaveFixture& f, const GameObject& object, double limit = 12.0) {
    // Each step counts as 1/60 s, so 300 steps give 5.0. An object already shown gives 0 without a
    // step, and the -1 of a timeout falls outside the tolerance of the timing checks.
    double t = 0.0;
    while (!object.activeSelf() && t < limit) {
        f.w.Step();
        t += 1.0 / 60.0;
    }
    return object.activeSelf() ? t : -1.0;
}

}  // namespace

TEST(WaveSequence, FirstWaveShowsTitleThenSpawnerAfterTheLongWaitThenFormation) {
    // With mandangchon at 0 the spawner follows the title after 5 s, with 59 after 7 s.
    for (auto [m, wait] : {std::pair{0, 5.0}, {59, 7.0}}) {
        WaveFixture f;
        f.c->mandangchon = m;
        f.Level(2);
        f.Container(0).SetActive(true);
        EXPECT_TRUE(f.Part(0, 0).activeSelf()) << m;
        EXPECT_FALSE(f.Part(0, 1).activeSelf()) << m;
        EXPECT_FLOAT_EQ(f.c->speedBgrIngame, 15.0f);
        EXPECT_NEAR(SecondsUntilShown(f, f.Part(0, 1)), wait, 0.05) << m;
        EXPECT_EQ(f.AllMembers(), 2);
        EXPECT_NEAR(f.c->speedBgrIngame, 1.0f, 0.01f) << "the background has slowed down by now";
        // Measuring advances the world, so this wait counts from the spawner's appearance: in the
        // 5 s case the formation shows about 6 s after activation. The tolerance of 0.05 s is
        // three frames.
        EXPECT_NEAR(SecondsUntilShown(f, f.Part(0, 2)), 1.0, 0.05) << m;
    }
}

TEST(WaveSequence, LaterWavesShowTheirSpawnerASecondAfterTheTitle) {
    WaveFixture f;
    f.StartFight();
    f.Level(2);
    f.Place(0);
    // Written after Place, because placing a wave stores the spawner's own number here. Wave 1 is
    // Container(0), so the two kills close that one and open Container(1).
    f.c->soHieuWave = 1;
    f.KillOne();
    f.KillOne();
    EXPECT_FALSE(f.Container(0).activeSelf());
    EXPECT_TRUE(f.Container(1).activeSelf());
    EXPECT_TRUE(f.Part(1, 0).activeSelf());
    EXPECT_NEAR(SecondsUntilShown(f, f.Part(1, 1)), 1.0, 0.05);
    EXPECT_NEAR(SecondsUntilShown(f, f.Part(1, 2)), 1.0, 0.05);
    EXPECT_EQ(f.c->soHieuWave, 2);
}

TEST(WaveSequence, VeryFirstPlayWaitsForTheFirstTouch) {
    WaveFixture f;
    // The missing key is what makes this a first play, so it is removed after the fixture is built
    // and before the container wakes.
    Store::DeleteKey("Touch");
    f.Level(1);
    f.Container(0).SetActive(true);
    f.w.StepSeconds(3);
    EXPECT_FALSE(f.Part(0, 0).activeSelf());

    // The waiting container consumes this static flag: one step later it is false again, "Touch"
    // holds 2 and the title is up.
    PlayerControll::isRun = true;
    f.w.Step();
    EXPECT_EQ(Store::GetInt("Touch"), 2);
    EXPECT_FALSE(PlayerControll::isRun);
    EXPECT_TRUE(f.Part(0, 0).activeSelf());
    // The 5 s run from the touch; the 3 s spent waiting for it are not taken off.
    EXPECT_NEAR(SecondsUntilShown(f, f.Part(0, 1)), 5.0, 0.05);
}

TEST(WaveSequence, StepsOfAStationOnlyReportIt) {
    WaveFixture f;
    f.Level(1);
    f.Container(0).GetComponent<EnemyLevel2>()->isFifth = true;
    f.Container(0).SetActive(true);
    f.w.StepSeconds(8);
    EXPECT_FALSE(f.Part(0, 0).activeSelf());
    EXPECT_EQ(f.w.LogCount("StopStation"), 3);
}

TEST(WaveSequence, AWaveEndsOnItsLastKillOrWhenAKillLeavesTheGroupsEmpty) {
    for (int removedAtEdge : {0, 2}) {
        WaveFixture f;
        f.StartFight();
        f.Level(2);
        f.Spawner(0).k = {6, 6};
        // Placing sets the countdown to the sum of the group sizes, here 6 + 6.
        f.Place(0);
        ASSERT_EQ(f.c->soLuongEnemy, 12);
        // Removed at the screen edge: gone without being counted.
        for (int i = 0; i < removedAtEdge; ++i) ObjectPool::Recycle(&f.Member(0, 0).gameObject());
        // With two enemies gone uncounted, the tenth kill leaves the groups empty while the
        // countdown still reads 2; with none gone, the twelfth brings it to 0. Either way the kill
        // before the last must leave the container open.
        const int kills = 12 - removedAtEdge;
        for (int i = 0; i < kills - 1; ++i) f.KillOne();
        EXPECT_TRUE(f.Container(0).activeSelf()) << removedAtEdge;
        f.KillOne();
        EXPECT_FALSE(f.Container(0).activeSelf()) << removedAtEdge;
        EXPECT_TRUE(f.Container(1).activeSelf()) << removedAtEdge;
        EXPECT_EQ(f.c->soLuongEnemy, removedAtEdge) << removedAtEdge;
    }
}

TEST(WaveSequence, TheLastWaveWinsAndBossModeWinsOnItsFirstWave) {
    {
        WaveFixture f;
        f.StartFight();
        f.Level(2);
        f.Place(0);
        f.c->soHieuWave = 1;
        f.KillOne();
        f.KillOne();
        EXPECT_FALSE(Won(f));
        f.Place(1);
        f.KillOne();
        f.KillOne();
        EXPECT_TRUE(Won(f));
        EXPECT_FALSE(f.Container(1).activeSelf());
    }
    {
        WaveFixture f;
        f.StartFight();
        // Three containers follow from Level(3), yet in boss mode clearing the first wave wins and
        // Container(1) stays closed.
        f.c->typePlay = TypePlay::boss;
        f.Level(3);
        f.Place(0);
        f.KillOne();
        f.KillOne();
        EXPECT_TRUE(Won(f));
        EXPECT_FALSE(f.Container(1).activeSelf());
    }
}

TEST(WaveSequence, ClearedWavesOfTheNewestLevelCountTowardsTheirQuest) {
    struct Case {
        int levelName, m;
        TypePlay mode;
        int q3;
    };
    const Case cases[] = {
        {4, 4, TypePlay::campaign, 2},  // three waves: every one but the last
        {4, 2, TypePlay::campaign, 0},  // an older level
        {0, 0, TypePlay::endless, 2},
    };
    for (const Case& k : cases) {
        WaveFixture f;
        f.StartFight();
        Store::SetInt("level_name", k.levelName);
        f.c->mandangchon = k.m;
        f.c->typePlay = k.mode;
        f.Level(3);
        // ChangedParent hands the wave over directly, without kills. Three hand-overs in the
        // newest level raise Q3 by 2, since the last one wins the level instead of counting.
        for (int w = 0; w < 3; ++w) f.Place(w).ChangedParent();
        EXPECT_EQ(Store::GetInt("Q3"), k.q3) << k.m;
        EXPECT_TRUE(Won(f)) << k.m;
        // Comparing both sides also fails a campaign row that writes the endless log line.
        EXPECT_EQ(f.w.LogContains("Add time vao nhiệm vụ  2"), k.mode == TypePlay::endless) << k.m;
    }
}

TEST(WaveSequence, KillsOutsideARunningBattleOrBeyondTheTreeChangeNothing) {
    WaveFixture f;
    f.Level(1);
    f.Place(0);
    f.c->Game_state = false;
    f.c->TruEnemy();
    EXPECT_EQ(f.c->soLuongEnemy, 2);

    f.c->Game_state = true;
    // With a single container, wave 0 would mean index -1 and wave 5 index 4. The countdown starts
    // at 1, so the kill reaches the point where a wave would normally close, and Container(0) must
    // stay open.
    for (int wave : {0, 5}) {
        f.c->soHieuWave = wave;
        f.c->soLuongEnemy = 1;
        f.c->TruEnemy();
        EXPECT_TRUE(f.Container(0).activeSelf()) << wave;
        if (f.c->HackDeBug) {
            EXPECT_EQ(f.c->HackDeBug->text(), "0");
        }
    }
}

TEST(WaveSequence, AHandOverWithNoRunningWaveEndsTheLevel) {
    WaveFixture f;
    f.StartFight();
    f.Level(2);
    // No container was activated, so the hand-over finds none running and wins the level rather
    // than opening the second one.
    f.Spawner(0).ChangedParent();
    EXPECT_TRUE(Won(f));
    EXPECT_TRUE(f.w.LogContains("no wave container is running; the level ends"));
    EXPECT_FALSE(f.Container(1).activeSelf());
}

TEST(WaveSequence, WaveTestModeCountsRoundsOnEverySpawner) {
    for (TypePlay mode : {TypePlay::testWave, TypePlay::campaign}) {
        WaveFixture f;
        f.c->typePlay = mode;
        f.Level(2);
        f.Place(0);
        f.Place(1);
        const bool counted = mode == TypePlay::testWave;
        EXPECT_EQ(f.c->sohieuROUND, counted ? 2 : 0);
        if (counted) {
            EXPECT_EQ(f.c->formParameterCampaign->txtLevel_title->text(), "2");
        }
        // Both modes log each placed spawner; just the round counter depends on the mode.
        EXPECT_EQ(f.w.LogCount("NEXT"), 2);
    }
}

TEST(WaveSequence, HackDestroyClearsTheWaveOnEverySecondCallAndKeepsTheLevel) {
    WaveFixture f;
    f.StartFight();
    f.Level(3);
    f.Spawner(0).k = {3, 3};
    f.Place(0);
    // The first call changes nothing on the field; the second clears it and puts cheat back to 0.
    f.c->HackDestroy();
    EXPECT_EQ(f.AllMembers(), 6);
    EXPECT_TRUE(f.Container(0).activeSelf());

    f.c->HackDestroy();
    EXPECT_EQ(f.AllMembers(), 0);
    EXPECT_FALSE(f.Container(0).activeSelf());
    EXPECT_TRUE(f.Container(1).activeSelf());
    // Clearing has to take the enemies alone: the three containers and the next container's three
    // parts must survive, or the following waves would have nothing to show.
    EXPECT_EQ(f.level->transform().childCount(), 3);
    EXPECT_EQ(f.Container(1).transform().childCount(), 3);
    EXPECT_EQ(f.c->cheat, 0);
    EXPECT_TRUE(f.c->Game_state);

    // A meteorite wave only has its remaining time cut short.
    GameObject& slot = f.Part(1, 1);
    slot.AddComponent<taothienthach>().delay = 20.0f;
    // Container(1) has opened but no frame has run, so its spawner has not set the wave number; it
    // is set by hand to point the shortcut at that container.
    f.c->soHieuWave = 2;
    f.c->HackDestroy();
    f.c->HackDestroy();
    EXPECT_FLOAT_EQ(slot.GetComponent<taothienthach>()->delay, 1.0f);
    EXPECT_TRUE(f.Container(1).activeSelf());
}

TEST(WaveSequence, HackDestroyOnTheLastWaveWinsAndLeavesTheFightStopped) {
    for (TypePlay mode : {TypePlay::campaign, TypePlay::boss}) {
        WaveFixture f;
        f.StartFight();
        f.c->typePlay = mode;
        // Boss mode gets a second container to show that it wins with a wave left over; campaign
        // needs its single wave to be the last one.
        const int waves = mode == TypePlay::boss ? 2 : 1;
        f.Level(waves);
        f.Place(0);
        f.c->soHieuWave = 1;
        f.c->HackDestroy();
        f.c->HackDestroy();
        EXPECT_TRUE(Won(f)) << static_cast<int>(mode);
        EXPECT_FALSE(f.c->Game_state) << static_cast<int>(mode);
        EXPECT_FALSE(f.Container(0).activeSelf()) << static_cast<int>(mode);
        EXPECT_EQ(f.c->cheat, 0);
    }
}

TEST(WaveSequence, DeveloperPanelButtonsClearTheWaveAndWinTheLevel) {
    if constexpr (!DeveloperSwitch::enabled()) GTEST_SKIP() << "developer builds only";
    WaveFixture f;
    f.StartFight();
    f.Level(2);
    f.Place(0);
    f.c->formHack->btnhack->SetActive(true);  // shown when the developer switch is on
    Button& clear = *f.c->formHack->btnhack->GetComponent<Button>();
    // Two presses, because the shortcut behind the button acts on every second call.
    clear.Press();
    clear.Press();
    EXPECT_TRUE(f.Container(1).activeSelf());
    f.c->formHack->HackWin_Btn->SetActive(true);
    f.c->formHack->HackWin_Btn->GetComponent<Button>()->Press();
    EXPECT_TRUE(Won(f));
}

TEST(WaveSequence, TheBombFliesFromBelowWithItsSounds) {
    WaveFixture f;
    f.c->DestroyByNewAtomBoom();
    Transform& shots = *f.c->ParentOfBuletPlayer;
    ASSERT_EQ(shots.childCount(), 1);
    GameObject& bomb = shots.GetChild(0)->gameObject();
    EXPECT_TRUE(bomb.activeInHierarchy());
    EXPECT_EQ(bomb.transform().position(), Vector3(-0.5f, -7.0f, 0.0f));
    EXPECT_EQ(bomb.transform().localScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(f.c->fly->isPlaying());
    // The sound is checked just past 2 s and again at 5.55 s, when it must have ended.
    f.w.StepSeconds(2.05);
    EXPECT_TRUE(f.c->nosieumanh->isPlaying());
    f.w.StepSeconds(3.5);
    EXPECT_FALSE(f.c->nosieumanh->isPlaying());
}

TEST(WaveSequence, DeveloperKeyADropsTheBomb) {
    if constexpr (!DeveloperSwitch::enabled()) GTEST_SKIP() << "developer builds only";
    WaveFixture f;
    // The key is only read during a frame, so the bomb appears with the next step.
    f.w.KeyDown(KeyCode::A);
    f.w.Step();
    EXPECT_EQ(f.c->ParentOfBuletPlayer->childCount(), 1);
}
