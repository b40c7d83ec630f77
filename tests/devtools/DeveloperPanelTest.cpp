/*
 * Checks the developer panel by running the authored game in a test world and reading back what
 * lands in the store. Each test starts the game, types into the panel's fields or flips its
 * toggles, and applies them with Hack_Ok. Some then start the game again in the same world, whose
 * store carries over, to see what the next run makes of those values. The later tests cover the
 * daily panel, the reset commands and the frame time overlay, which work without that apply.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "battle/Done_GameController.h"
#include "battle/DeveloperSwitch.h"
#include "common/TempFolder.h"
#include "common/TestWorld.h"
#include "devtools/Dorv_FPS.h"
#include "devtools/FormHack.h"
#include "devtools/FormHackDailyChallenger.h"
#include "devtools/MenuItems.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/settings/SettingsTable.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "scene/SceneBuilder.h"
#include "screens/UIcontroler.h"
#include "common/ReturningPlayer.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// The authored game, started (again) on the save the world holds.
FormHack& Start(TestWorld& w) {
    // The builder has to be in place before the scene is loaded. The half second, 30 frames, lets
    // the scene come up before its controller is read. The returned panel belongs to that scene,
    // so after another Start use the new reference, not the earlier one.
    w->SetSceneBuilder(scene::BuildScene);
    testing_support::MarkReturningPlayer();
    w->LoadScene(scene::kMainScene);
    w.StepSeconds(0.5);
    return *Done_GameController::Current->formHack;
}

// Takes text rather than numbers so that a test can type malformed input. This only fills the
// fields; nothing reaches the store until Hack_Ok.
void Fill(FormHack& hack, const char* gold, const char* gem, const char* level, const char* share,
          const char* cards) {
    hack.goldhack->SetText(gold);
    hack.gemHack->SetText(gem);
    hack.levelhack->SetText(level);
    hack.XacSuatBP->SetText(share);
    hack.countCard->SetText(cards);
}

// The panel is built only into developer builds.
class DeveloperPanel : public testing::Test {
protected:
    void SetUp() override {
        // A skip raised in SetUp also keeps the test's body from running, so the tests need no
        // check of their own.
        if constexpr (!DeveloperSwitch::enabled()) GTEST_SKIP() << "developer builds only";
    }
};

}  // namespace

TEST_F(DeveloperPanel, TheTapsUnlockThePanelAndAnApplyResetsThem) {
    TestWorld w;
    FormHack& hack = Start(w);
    ASSERT_EQ(hack.firstUnlockTaps, 5);
    ASSERT_EQ(hack.secondUnlockTaps, 3);
    EXPECT_FALSE(hack.hack2->interactable);
    for (int i = 0; i < 5; ++i) hack.HackLV1();
    EXPECT_TRUE(hack.hack2->interactable) << "the fifth tap unlocks the second target";
    hack.HackLV1();
    EXPECT_FALSE(hack.hack2->interactable) << "the sixth locks it again, for good";
    // Eleven taps have now been made without an apply. The target stays locked, so it is the exact
    // count of five that unlocks it, not every fifth tap.
    for (int i = 0; i < 5; ++i) hack.HackLV1();
    EXPECT_FALSE(hack.hack2->interactable);

    for (int i = 0; i < 2; ++i) hack.HackLv2();
    EXPECT_FALSE(hack.panelHack->activeSelf());
    hack.HackLv2();
    EXPECT_TRUE(hack.panelHack->activeSelf()) << "the third tap opens the panel";

    Fill(hack, "100", "7", "1", "20", "0");
    hack.hack2->interactable = true;  // as the fifth first-target tap left it
    hack.Hack_Ok();
    EXPECT_FALSE(hack.panelHack->activeSelf());
    EXPECT_EQ(hack.hackLv_1, 0);
    EXPECT_EQ(hack.hackLv_2, 0);
    EXPECT_TRUE(hack.hack2->interactable) << "an apply leaves the second target open";
    // With the counts back at zero, three taps are again enough to open the panel.
    for (int i = 0; i < 3; ++i) hack.HackLv2();
    EXPECT_TRUE(hack.panelHack->activeSelf());
    // This is tap one of a new count, and any count other than five locks the second target, even
    // one that an apply left open.
    hack.HackLV1();
    EXPECT_FALSE(hack.hack2->interactable);
}

TEST_F(DeveloperPanel, AnApplyWritesItsFieldsAndStopsAtTheFirstThatIsNoNumber) {
    TestWorld w;
    FormHack& hack = Start(w);
    Store::SetInt("level_name", 10);
    Store::SetInt("Star_Campaign", 25);
    // Remembered before the apply, so the later check compares against whatever total the start
    // left behind.
    const int collected = Store::GetInt("GoldCollect");
    Fill(hack, "100", "-5", "21", "35", "5");
    hack.Hack_Ok();
    EXPECT_EQ(Store::GetInt("gold"), 100);
    EXPECT_EQ(Store::GetInt("GoldCollect"), collected) << "written directly, the totals stay";
    EXPECT_EQ(Store::GetInt("gem"), -5) << "stored as typed";
    // The level is stored as one less than typed, so 21 becomes 20.
    EXPECT_EQ(Store::GetInt("level_name"), 20);
    EXPECT_EQ(Store::GetInt("Star_Campaign"), 35);
    EXPECT_EQ(Store::GetInt("xSBP"), 35);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Store::GetInt("CountCardTranform" + std::to_string(i)), 5) << i;
    EXPECT_EQ(Store::GetInt("YouAreHacker"), 1);

    // The gold field holds no number: the cards are written, nothing after them.
    for (const char* bad : {"", "12a", "99999999999", "1.5"}) {
        // The bad values are an empty text, a number with a letter after it, one too large for a
        // 32-bit int, and a decimal. Cards change from 5 to 9 to show that they were written,
        // while gem is typed as 3 so that a stored -5 proves the apply stopped before it.
        Fill(hack, bad, "3", "2", "20", "9");
        // A complete apply closes the panel. Opening it before each attempt makes finding it open
        // afterwards a sign that this apply stopped early.
        hack.panelHack->SetActive(true);
        hack.Hack_Ok();
        EXPECT_EQ(Store::GetInt("CountCardTranform0"), 9) << bad;
        EXPECT_EQ(Store::GetInt("gold"), 100) << bad;
        EXPECT_EQ(Store::GetInt("gem"), -5) << bad;
        EXPECT_TRUE(hack.panelHack->activeSelf()) << bad << ": the panel stays open";
    }
}

TEST_F(DeveloperPanel, TogglesWriteTheirKeysAndTheNextStartReadsThemBack) {
    TestWorld w;
    FormHack& hack = Start(w);
    // Holds pointers to members rather than to objects, so one table can describe every toggle and
    // be applied to a panel with the ->* or .* operators. Either of the last two columns may be
    // null, and the loop below then skips that check.
    struct Switch {
        Ref<Toggle> FormHack::*toggle;
        const char* key;  // nullptr: no key
        Ref<GameObject> FormHack::*shown;  // nullptr: nothing shown
    };
    const Switch switches[] = {
        {&FormHack::hack, "HackDestroy", &FormHack::btnhack},
        {&FormHack::HackBatTu, "HackBatTu", &FormHack::HackBt},
        {&FormHack::HackAds, "HackAds", nullptr},
        {&FormHack::HackTime, "HackTime", nullptr},
        {&FormHack::isNewXacSuat, "isNewXacSuat", nullptr},
        {&FormHack::Report, nullptr, &FormHack::Reportter},
        {&FormHack::HackPower, nullptr, &FormHack::HackPower_Btn},
        {&FormHack::HackWin, nullptr, &FormHack::HackWin_Btn},
    };
    // On comes before off so that the second pass has keys to remove and objects to hide.
    for (const bool on : {true, false}) {
        for (const Switch& s : switches) (hack.*s.toggle)->SetIsOn(on);
        Fill(hack, "0", "0", "1", "20", "0");
        hack.Hack_Ok();
        for (const Switch& s : switches) {
            if (s.key) {
                // Checks that the key exists, not its value: switching off must delete the key,
                // and a stored 0 would fail here.
                EXPECT_EQ(Store::HasKey(s.key), on) << s.key;
            }
            if (s.shown) {
                EXPECT_EQ((hack.*s.shown)->activeSelf(), on) << (hack.*s.shown)->name();
            }
        }
        EXPECT_EQ(Done_GameController::Current->isNewProbability, on);
    }

    for (const Switch& s : switches) (hack.*s.toggle)->SetIsOn(true);
    Fill(hack, "0", "0", "1", "20", "0");
    hack.Hack_Ok();
    // The second start uses the same world, so the keys just written are still in its store and
    // the new panel has to take its state from them.
    FormHack& again = Start(w);
    EXPECT_TRUE(again.HackAds->isOn());
    EXPECT_TRUE(again.HackTime->isOn());
    EXPECT_TRUE(again.HackBt->activeSelf());
    EXPECT_TRUE(again.btnhack->activeSelf());
    EXPECT_TRUE(again.HackWin_Btn->activeSelf()) << "shown at every start once an apply ran";
    EXPECT_TRUE(again.Lv_ShowRate->gameObject().activeSelf());
    EXPECT_TRUE(again.panelHackDailyChallenger->activeSelf());
}

TEST_F(DeveloperPanel, UnlockAllAndOutOfRangeValuesSurviveTheNextStart) {
    TestWorld w;
    FormHack& hack = Start(w);
    hack.Unlock_all->SetIsOn(true);
    Fill(hack, "-3", "-4", "77", "20", "0");
    hack.Hack_Ok();
    // With everything unlocked the typed 77 gives way to 59, the last of 60 levels counted from
    // zero. The 180 stars are three for each of them.
    EXPECT_EQ(Store::GetInt("level_name"), 59);
    EXPECT_EQ(Store::GetInt("Star_Campaign"), 180);
    EXPECT_EQ(Store::GetInt("level_name_hard59"), 1);
    EXPECT_EQ(Store::GetInt("level_name_hell0"), 1);
    EXPECT_EQ(Store::GetInt("gold"), -3);

    hack.Unlock_all->SetIsOn(false);
    Fill(hack, "0", "0", "77", "20", "0");
    hack.Hack_Ok();
    EXPECT_EQ(Store::GetInt("level_name"), 76) << "a level past 60 is stored as typed";
    // Drops what was logged so far, so that only errors from restarting on the stored level 76 and
    // playing on for five seconds can fail the test.
    w.ClearLog();
    Start(w);
    w.StepSeconds(5.0);
    for (const auto& line : w.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST_F(DeveloperPanel, TheInfoLineWritesTheVipBenefitsInTheirShortestForm) {
    EXPECT_EQ(FormHack::General(1.1f), "1.1");
    EXPECT_EQ(FormHack::General(2.0f), "2");
    // A float cannot hold 0.15 exactly, so printing too many digits would show the difference
    // here.
    EXPECT_EQ(FormHack::General(0.15f), "0.15");
    TestWorld w;
    FormHack& hack = Start(w);
    hack.UpdateTextHack();
    const std::string line = hack.Lv_ShowRate->text();
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for a prefix.
    EXPECT_EQ(line.rfind("Level Show Rate: ", 0), 0u) << line;
    EXPECT_NE(line.find("__Coins x 1__Gems + x 1__ buy Lucky wheel x 1__SuperPower Time All = 9__ Atk x 1"
                        "__Time Shield = 20__"),
              std::string::npos)
        << line;
}

TEST_F(DeveloperPanel, TheDailyPanelTurnsTogglesOnFromTheirKeysButNeverOff) {
    TestWorld w;
    // The two keys are set to 1 and 0 before the game starts, so that opening the panel meets both
    // cases.
    Store::SetInt("HackChosenBoss", 1);
    Store::SetInt("HackPlayChallenger", 0);
    Start(w);
    FormHackDailyChallenger& daily = *Done_GameController::Current->formHackDailyChallenger;
    daily.Open();
    w.Step();
    EXPECT_TRUE(daily.HackChosenBoss->isOn());
    EXPECT_FALSE(daily.HackPlayChallenger->isOn());
    // From here the data flows the other way: flipping a toggle writes its key at once, with no
    // apply in between.
    daily.HackPlayChallenger->SetIsOn(true);
    EXPECT_EQ(Store::GetInt("HackPlayChallenger"), 1);
    daily.HackChosenBoss->SetIsOn(false);
    EXPECT_EQ(Store::GetInt("HackChosenBoss"), 0);
    daily.UpdateStatus();
    EXPECT_FALSE(daily.HackChosenBoss->isOn());
}

TEST_F(DeveloperPanel, TheResetCommandsWriteTheirKeys) {
    TestWorld w;
    Start(w);
    UIcontroler& ui = *Done_GameController::Current->UIcontrol;
    for (int i = 0; i < 8; ++i) {
        // Seeded with values other than zero, as otherwise the reset would have nothing visible to
        // change.
        Store::SetInt("Q" + std::to_string(i), 4);
        Store::SetInt("LVQ" + std::to_string(i), 2);
    }
    ui.Hack_ResetMainQuest();
    for (int i = 0; i < 8; ++i) {
        // The default of -1 tells a key that was written as 0 from one that is absent.
        EXPECT_EQ(Store::GetInt("Q" + std::to_string(i), -1), 0);
        EXPECT_EQ(Store::GetInt("LVQ" + std::to_string(i), -1), 0);
    }
    ui.HackResetLevel_Player();
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Store::GetInt("limitlv" + std::to_string(i)), 10);
        EXPECT_EQ(Store::GetInt("power" + std::to_string(i)), 10);
        // The first three of the seven indices end at 1 and the remaining four at 0.
        EXPECT_EQ(Store::GetInt("damua" + std::to_string(i), -1), i < 3 ? 1 : 0) << i;
    }
    MenuItems::CompleteTutorial();
    EXPECT_EQ(Store::GetInt("TutorialEndless"), 1);
    EXPECT_EQ(Store::GetInt("TutorialBossLv4"), 1);
}

TEST_F(DeveloperPanel, TheFrameTimeOverlayComesOnlyWithItsSetting) {
    for (const bool on : {false, true}) {
        // Each pass gets its own world, so the overlay from one setting cannot carry over into the
        // other.
        TestWorld w;
        testing_support::TempFolder folder;
        {
            // The inner block closes the stream, which flushes the file to disk before the
            // settings table is pointed at it.
            std::ofstream out(folder.File("settings.json"));
            out << "{\"developer_frame_time_overlay\": " << (on ? "true" : "false") << "}";
        }
        // Replaces the sources chosen by TestWorld, adding the temporary file as the second one.
        // This has to come before Start, since the setting must be known when the scene comes up.
        w->Module<SettingsTable>().SetSources({Resources::dataDir() + "/settings.json", folder.File("settings.json"), false});
        Start(w);
        EXPECT_EQ(Done_GameController::Current->gameObject().GetComponentInChildren<Dorv_FPS>() != nullptr, on);
    }
}
