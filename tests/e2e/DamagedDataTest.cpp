#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "battle/Done_GameController.h"
#include "common/TempFolder.h"
#include "common/TestWorld.h"
#include "leveldata/ImportXML.h"
#include "leveldata/LevelTableCheck.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/store/Store.h"
#include "scene/SceneBuilder.h"
#include "common/ReturningPlayer.h"

using namespace platform;
using testing_support::TempFolder;
using testing_support::TestWorld;

namespace fs = std::filesystem;

namespace {

// A copy of the packaged data the test may damage; the game reads it while the copy lives.
class DamagedData {
public:
    DamagedData() : shipped_(Resources::dataDir()) {
        fs::copy(shipped_, folder_.path(), fs::copy_options::recursive);
        Resources::SetDataDir(folder_.path().string());
    }
    ~DamagedData() { Resources::SetDataDir(shipped_); }

    // Sets the text of `element` in the first entry of `section` of level `level` (from 1).
    void SetInEditorTable(const char* file, int level, const char* section, const char* element, const char* text) {
        pugi::xml_document doc;
        const std::string path = folder_.File(file);
        ASSERT_TRUE(doc.load_file(path.c_str()));
        pugi::xml_node info = doc.child("UserData").child("infomationLevel").first_child();
        for (int i = 1; i < level; ++i) info = info.next_sibling();
        pugi::xml_node field = info.child(section).first_child().child(element);
        ASSERT_TRUE(field) << file << " level " << level << " " << section << "/" << element;
        field.text().set(text);
        ASSERT_TRUE(doc.save_file(path.c_str()));
    }
    // Puts a text nested `depth` elements deep into a language table, after its first entry.
    void NestInLanguageTable(const char* table, int depth) {
        const std::string path = folder_.File(std::string("Xml/PAPER/") + table + ".xml");
        std::string text;
        {
            std::ifstream in(path, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        std::string deep = "<deepText>";
        for (int i = 0; i < depth; ++i) deep += "<b>";
        for (int i = 0; i < depth; ++i) deep += "</b>";
        deep += "</deepText>";
        const size_t at = text.find("</thankForYourFeedBack>");
        ASSERT_NE(at, std::string::npos);
        text.insert(at + std::string("</thankForYourFeedBack>").size(), deep);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    void SetInReaderTable(const char* file, const char* attribute, const char* value) {
        pugi::xml_document doc;
        const std::string path = folder_.File(file);
        ASSERT_TRUE(doc.load_file(path.c_str()));
        pugi::xml_node entry = doc.select_node("//Basics/Basic/Thongsocoban").node();
        ASSERT_TRUE(entry);
        entry.attribute(attribute).set_value(value);
        ASSERT_TRUE(doc.save_file(path.c_str()));
    }

private:
    std::string shipped_;
    TempFolder folder_;
};

void StartGame(TestWorld& tw) {
    tw->SetSceneBuilder(scene::BuildScene);
    testing_support::MarkReturningPlayer();
    tw->LoadScene(scene::kMainScene);
    tw.StepSeconds(1.0);
}

int Placed(const Done_GameController& c) {
    int n = 0;
    for (const auto& group : c.groupenemy)
        if (group) n += group->transform().childCount();
    return n;
}

}  // namespace

// A member count no group can hold, in the campaign and in the wave-test table: the game starts
// at once, the count is logged and clamped, and the waves come with a bounded group.
TEST(DamagedData, AHugeMemberCountIsClampedAndLogged) {
    for (const int level : {1, 101}) {
        SCOPED_TRACE(level);
        DamagedData data;
        data.SetInEditorTable("CampaignLevels.xml", 1, "basic", "soluongType30", "2147483647");
        data.SetInReaderTable("InfomationLevelTest.xml", "SoluongType30", "2147483647");
        TestWorld tw;
        const auto start = std::chrono::steady_clock::now();
        StartGame(tw);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
        EXPECT_TRUE(tw.LogContains("CampaignLevels.xml: level 1, wave ID 0: soluongType30 is 2147483647")) << tw.LogText();
        EXPECT_TRUE(tw.LogContains("InfomationLevelTest: level 1, wave ID 0: soluongType30 is 2147483647")) << tw.LogText();

        Done_GameController& c = *Done_GameController::Current;
        c.Default_State();
        c.luachontenman(level);
        ASSERT_TRUE(c.Lv) << tw.LogText();
        tw.TouchDown(Vector2(500, 500));
        tw.Step();
        tw.TouchUp();
        tw.StepSeconds(12.0);
        EXPECT_LE(Placed(c), LevelTableCheck::kMaxGroupMembers);
    }
}

// A value that does not read in one campaign level and one boss: those two are refused by
// name, every other level and boss loads and plays.
TEST(DamagedData, ABadValueCostsOnlyItsOwnLevel) {
    std::vector<int> shippedWaves;
    {
        TestWorld tw;
        StartGame(tw);
        shippedWaves = Done_GameController::Current->thongtinwave->countWaveEachLV;
    }
    DamagedData data;
    data.SetInEditorTable("CampaignLevels.xml", 45, "basic", "scale", "inf");
    data.SetInEditorTable("BossLevels.xml", 7, "Boss", "health", "1e9999");
    TestWorld tw;
    StartGame(tw);
    EXPECT_TRUE(tw.LogContains("level 45 is left out: UserData/infomationLevel/InfoLevel[45]/basic/Basic[1]/scale"))
        << tw.LogText();
    EXPECT_TRUE(tw.LogContains("level 7 is left out: UserData/infomationLevel/InfoLevel[7]/Boss/BOSS[1]/health"))
        << tw.LogText();
    Done_GameController& c = *Done_GameController::Current;
    const ImportXML& campaign = *c.thongtinwave;
    ASSERT_EQ(campaign.infomationlevel.size(), 60u);
    for (int m = 0; m < 60; ++m) {
        SCOPED_TRACE(m + 1);
        EXPECT_EQ(campaign.infomationlevel[m] == nullptr, m == 44);
        if (m != 44) {
            EXPECT_EQ(campaign.countWaveEachLV[m], shippedWaves[m]);
        }
    }
    for (size_t b = 0; b < c.Boss->infomationlevel.size(); ++b) EXPECT_EQ(c.Boss->infomationlevel[b] == nullptr, b == 6);

    // The refused level stays on the map; the next one plays.
    c.Default_State();
    c.luachontenman(45);
    EXPECT_TRUE(tw.LogContains("level 45 has no data in CampaignLevels.xml; it cannot be played")) << tw.LogText();
    EXPECT_FALSE(c.ChosenLvCampaign);
    EXPECT_FALSE(c.Lv);
    c.luachontenman(46);
    EXPECT_TRUE(c.Lv) << tw.LogText();
}

// Every other level of the damaged campaign starts with all of its waves.
TEST(DamagedData, EveryOtherLevelOfADamagedCampaignStarts) {
    DamagedData data;
    data.SetInEditorTable("CampaignLevels.xml", 45, "basic", "scale", "inf");
    for (int level = 1; level <= Done_GameController::kCampaignLevels; ++level) {
        if (level == 45) continue;
        SCOPED_TRACE(level);
        TestWorld tw;
        StartGame(tw);
        Done_GameController& c = *Done_GameController::Current;
        Store::SetInt("Touch", 2);
        Store::SetInt("level_name", level - 1);
        c.Default_State();
        c.luachontenman(level);
        if (!c.Lv) c.Khoidong();  // from the pre-level shop's start button
        ASSERT_TRUE(c.Lv);
        EXPECT_EQ(c.Lv->transform().childCount(), c.thongtinwave->countWaveEachLV[level - 1]);
        EXPECT_GT(c.thongtinwave->countWaveEachLV[level - 1], 0);
    }
}

// A language table nested 50,000 elements deep: the game starts, the text is refused by name.
TEST(DamagedData, ADeeplyNestedLanguageTableLetsTheGameStart) {
    DamagedData data;
    for (const char* table : {"paperEN", "paperVI"}) data.NestInLanguageTable(table, 50000);
    TestWorld tw;
    StartGame(tw);
    tw.StepSeconds(4.0);
    EXPECT_TRUE(tw.LogContains("\"Xml/PAPER/paperEN\": the text of \"deepText\" nests deeper than")) << tw.LogText();
    ASSERT_TRUE(Done_GameController::Current);
    EXPECT_FALSE(tw.LogContains("has no text")) << tw.LogText();
}
