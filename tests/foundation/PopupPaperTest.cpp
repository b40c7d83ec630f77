/*
 * Checks how PopupPaper picks a language and spreads its texts over labels, string fields and the
 * localization manager. The device language, the stored "SetLanguage" choice and the dropdown all
 * lead to one text pass, which fills the labels first and the string fields after them. The tests
 * step the world's clock to see when each part lands, then call the pass directly to check reward
 * amounts, outlines and its stop at a missing key.
 */
#include <gtest/gtest.h>

#include "common/DeviceLanguage.h"
#include "common/TestWorld.h"
#include "foundation/LocalizationManager.h"
#include "foundation/PopupPaper.h"
#include "platform/store/Store.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"

using namespace platform;
using testing_support::DeviceLanguage;
using testing_support::TestWorld;

namespace {

// The text table with its picker, a few labels and the localization manager beside it.
struct PaperFixture {
    TestWorld w;
    LocalizationManager* manager = nullptr;
    PopupPaper* paper = nullptr;
    Dropdown* picker = nullptr;
    Text* pause = nullptr;
    Text* reward = nullptr;

    PaperFixture() {
        manager = &w.Create("LocalizationManager").AddComponent<LocalizationManager>();
        GameObject& pickerObject = w.Create("Picker");
        picker = &pickerObject.AddComponent<Dropdown>();
        // The order matters: an option's index is also the value stored under "SetLanguage", 0 for
        // English and 1 for Vietnamese.
        picker->AddOptions({"English", "Tiếng Việt"});
        pause = &w.Create("PauseLabel").AddComponent<Text>();
        reward = &w.Create("RewardLabel").AddComponent<Text>();
        GameObject& holder = w.Create("PopupPaper");
        // Kept inactive until the picker and labels are wired, so the component's hooks find them
        // set.
        holder.SetActive(false);
        paper = &holder.AddComponent<PopupPaper>();
        paper->ChosenLanguage = picker;
        paper->Pause = {pause};
        paper->earn500gold = reward;
        holder.SetActive(true);
    }
};

}  // namespace

// The labels wait three seconds; the string fields that battles compose their titles and
// boss names from are filled at the first frame, so a stage begun sooner names its boss.
TEST(PopupPaper, FirstStartOnAVietnameseDeviceChoosesVietnameseAfterThreeSeconds) {
    DeviceLanguage device("vi_VN.UTF-8");
    PaperFixture f;
    // Just short of the three seconds. The next 0.2 brings the clock to 3.1 and past the limit, so
    // the two steps bracket the delay.
    f.w.StepSeconds(2.9);
    EXPECT_EQ(f.pause->text(), "");
    EXPECT_EQ(f.picker->value(), 0);
    EXPECT_EQ(f.paper->WAVE, "ĐỢT ");
    EXPECT_FALSE(f.paper->NameBoss[30].empty());
    f.w.StepSeconds(0.2);
    EXPECT_EQ(f.picker->value(), 1);
    EXPECT_EQ(Store::GetInt("SetLanguage"), 1);
    EXPECT_EQ(f.paper->WAVE, "ĐỢT ");
    EXPECT_EQ(f.pause->text(), "Tạm dừng");
    EXPECT_EQ(f.manager->GetLocalizedValue("Level"), "Màn");
}

TEST(PopupPaper, FirstStartOnAFrenchDeviceShowsEnglishAndStoresNothing) {
    DeviceLanguage device("fr_FR.UTF-8");
    PaperFixture f;
    f.w.StepSeconds(3.1);
    EXPECT_EQ(f.paper->WAVE, "WAVE ");
    EXPECT_EQ(f.picker->value(), 0);
    // English is only the fallback for this device, not a choice, so the key stays unset and the
    // picker keeps its first entry.
    EXPECT_FALSE(Store::HasKey("SetLanguage"));
}

TEST(PopupPaper, AStoredChoiceRunsThePassAtTheFirstFrameAndThePickerSwitchesBoth) {
    PaperFixture f;
    // Stored after the fixture is built but before the first frame, which is when the component
    // reads them.
    Store::SetInt("SetLanguage", 0);
    Store::SetInt("level_name", 0);
    f.w.Step();  // first frame: the stored entry equals the picker's, the pass still runs
    EXPECT_EQ(f.paper->Pause.size(), 1u);
    EXPECT_EQ(f.pause->text(), "Pause");
    // The amount follows "level_name": level 0 gives 450 here and level 11 gives 1000 in the
    // reward test, which fits 450 plus 50 a level.
    EXPECT_EQ(f.reward->text(), "Watch a video to earn 450 coins");
    EXPECT_EQ(f.paper->NameBoss[30], "Emperor of the Flock");
    EXPECT_EQ(f.paper->Q[124], "Complete every daily task");

    // A change in the picker stores the new index and refreshes both the labels and the manager at
    // once, with no frame in between.
    f.picker->SetValue(1);
    EXPECT_EQ(Store::GetInt("SetLanguage"), 1);
    EXPECT_EQ(f.pause->text(), "Tạm dừng");
    EXPECT_EQ(f.manager->GetLocalizedValue("claim"), "Nhận");
}

TEST(PopupPaper, RewardTextGrowsWithProgressAndOutlinesThinOneFrameLater) {
    PaperFixture f;
    Outline& own = f.paper->gameObject().AddComponent<Outline>();
    own.effectColor = Color(1, 0, 0, 1);
    f.paper->myOutline = &own;
    f.paper->newColorOutLine = Color(0, 0, 1, 1);
    Outline& line = f.pause->gameObject().AddComponent<Outline>();
    line.effectDistance = Vector2(2, -2);
    line.effectColor = Color(1, 0, 0, 1);
    Store::SetInt("level_name", 11);
    // The table is loaded by hand so that UpdateText can run now, without the start-up delay.
    f.paper->Language.clear();
    ASSERT_TRUE(LanguageTableReader::Read("paperEN", f.paper->Language));

    ASSERT_TRUE(f.paper->UpdateText());
    EXPECT_EQ(f.reward->text(), "Watch a video to earn 1000 coins");
    // Untouched straight after the pass; the outline work waits for the next frame.
    EXPECT_EQ(line.effectDistance, Vector2(2, -2));
    f.w.Step();
    EXPECT_EQ(line.effectDistance, Vector2(1, -1));
    // The line started red, so its blue part can only come from newColorOutLine.
    EXPECT_EQ(line.effectColor.b, 1.0f);
}

TEST(PopupPaper, AMissingKeyStopsThePassThere) {
    PaperFixture f;
    ASSERT_TRUE(LanguageTableReader::Read("paperEN", f.paper->Language));
    // One key from the middle of the pass is removed, so the checks can tell what was written
    // before the stop from what was not.
    f.paper->Language.erase("Sowave");
    EXPECT_FALSE(f.paper->UpdateText());
    EXPECT_TRUE(f.w.LogContains("has no text \"Sowave\""));
    EXPECT_EQ(f.pause->text(), "Pause");               // labels come before the string fields
    EXPECT_EQ(f.paper->LockingHard, "Hard is locked");  // the field before the break is set
    EXPECT_EQ(f.paper->Reward, "");                     // the ones after it are not
    EXPECT_EQ(f.paper->NameBoss[0], "");
}
