/*
 * Checks how Level_Of_Difficulty reads its three presets from Info_Difficulty.xml and what it
 * keeps when the file is bad. Small builders write the XML into a temporary data folder, the
 * component registers itself as the static instance on creation, and the read follows at the first
 * frame. Each test therefore writes its file before stepping, then looks at the preset values and
 * the log.
 */
#include <gtest/gtest.h>

#include "LevelXmlFixture.h"
#include "common/TestWorld.h"
#include "leveldata/Level_Of_Difficulty.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Writes one factor into every numeric attribute, so any field shows which preset it was read
// from. The boss level is separate so that a test can spoil it alone. The names must match the
// reader's, including voloboom_max in DifficultyBasic beside veloboom_max in DifficultyMeteorite.
std::string Preset(const std::string& name, const std::string& factor, const std::string& boss) {
    const std::string f = "\"" + factor + "\"";
    return "<" + name + "><DifficultyBoss dokhoBoss=\"" + boss + "\"/>" +
           "<DifficultyBasic soluonggai=" + f + " waveNum=" + f + " bulletSpeed=" + f +
           " giancach=" + f + " waitForFly=" + f + " timespace=" + f + " health=" + f +
           " score=" + f + " veloboom_min=" + f + " voloboom_max=" + f + " delay=" + f +
           " fireRate=" + f + " speed=" + f + "/>" + "<DifficultyMeteorite health=" + f +
           " timeOnturn=" + f + " fireRate=" + f + " kmin=" + f + " kmax=" + f + " speedy=" + f +
           " veloboom_min=" + f + " veloboom_max=" + f + " veloboom_speed=" + f + "/></" + name +
           ">";
}

// Wraps the given elements in the root without checking them, which lets a test pass too few or a
// stray one.
std::string Presets(const std::vector<std::string>& presets) {
    std::string s = "<?xml version=\"1.0\"?><InfoDifficulty>";
    for (const auto& p : presets) s += p;
    return s + "</InfoDifficulty>";
}

}  // namespace

TEST(DifficultyPresets, ReadsThreePresetsAtTheFirstFrameAndIgnoresAFourth) {
    TestWorld tw;
    TempDataDir dir;
    dir.Write("Info_Difficulty.xml",
              Presets({Preset("Normal", "1", "0"), Preset("Hard", "1.5", "1"),
                       Preset("Hell", "2.25", "2"), "<Extra/>"}));
    auto& presets = tw.Create("Presets").AddComponent<Level_Of_Difficulty>();
    // The instance is set on creation, a frame before its data is there.
    EXPECT_EQ(Level_Of_Difficulty::Curent.get(), &presets);
    EXPECT_EQ(presets.eachDifficulty[1].difficultyBasic.health, 0);  // not before the first frame
    tw.Step();
    const auto& hell = presets.eachDifficulty[2];
    EXPECT_FLOAT_EQ(hell.difficultyBasic.voloboom_max, 2.25f);
    EXPECT_FLOAT_EQ(hell.difficultyMeteorite.veloboom_speed, 2.25f);
    EXPECT_EQ(hell.difficultyBoss.dokhoBoss, 2);
    EXPECT_FLOAT_EQ(presets.eachDifficulty[1].difficultyBasic.speed, 1.5f);
    // The fourth element is skipped silently; an error would carry the file's name.
    EXPECT_FALSE(tw.LogContains("Info_Difficulty")) << tw.LogText();
}

TEST(DifficultyPresets, ABossLevelThatIsNoWholeNumberStopsTheReadAfterTheFactors) {
    TestWorld tw;
    TempDataDir dir;
    dir.Write("Info_Difficulty.xml",
              Presets({Preset("Normal", "1", "0"), Preset("Hard", "1.5", "2.5"),
                       Preset("Hell", "2", "2")}));
    // Added inactive so that the scene's value is in place before the component's hooks run.
    auto& presets = AddInactive<Level_Of_Difficulty>(tw.world(), "Presets");
    presets.eachDifficulty[1].difficultyBoss.dokhoBoss = 7;  // the scene's value
    Activate(presets);
    tw.Step();
    // The factors of the second preset are read before its boss level, so they are already set
    // when the read stops.
    EXPECT_FLOAT_EQ(presets.eachDifficulty[1].difficultyMeteorite.veloboom_speed, 1.5f);
    // The refused value writes nothing, and the scene's 7 survives.
    EXPECT_EQ(presets.eachDifficulty[1].difficultyBoss.dokhoBoss, 7);
    // The third preset is valid but comes after the stop, so it stays at its initial 0. The log
    // counts presets from 1, so "preset 2" is index 1.
    EXPECT_EQ(presets.eachDifficulty[2].difficultyBasic.health, 0);
    EXPECT_TRUE(
        tw.LogContains("Info_Difficulty: preset 2: \"DifficultyBoss\" attribute \"dokhoBoss\" = "
                       "\"2.5\" is not a whole number"));
}

TEST(DifficultyPresets, ASecondInstanceRemovesItselfAndNeverReads) {
    TestWorld tw;
    TempDataDir dir;  // no presets file: each read logs one error
    auto& first = tw.Create("Presets").AddComponent<Level_Of_Difficulty>();
    auto& secondObject = tw.Create("Presets 2");
    secondObject.AddComponent<Level_Of_Difficulty>();
    // The later instance takes its whole object with it while AddComponent is still running.
    EXPECT_TRUE(secondObject.destroyed());
    tw.Step(2);
    EXPECT_EQ(Level_Of_Difficulty::Curent.get(), &first);
    // Two frames and one error: the first instance reads just once, and the second does not read
    // at all.
    EXPECT_EQ(tw.LogCount("Difficulty presets \"Info_Difficulty\" are missing"), 1);
}

TEST(DifficultyPresets, TheSingletonClearsWithItsWorld) {
    {
        // The inner scope ends this world before the last check, which shows that the static
        // handle does not outlive it.
        TestWorld tw;
        tw.Create("Presets").AddComponent<Level_Of_Difficulty>();
        EXPECT_TRUE(Level_Of_Difficulty::Curent);
    }
    EXPECT_FALSE(Level_Of_Difficulty::Curent);
}

TEST(DifficultyPresets, AWrongRootOrTooFewPresetsStopTheRead) {
    struct Case {
        std::string document;
        const char* log;
    };
    // Three ways to stop: a wrong root, a single preset where a second is needed, and a document
    // cut off in the middle.
    for (const Case& c : {Case{"<?xml version=\"1.0\"?><Presets/>", "have the root \"Presets\""},
                          Case{Presets({Preset("Normal", "1", "0")}), "preset 2 is missing"},
                          Case{"<InfoDifficulty><Normal>", "not well-formed"}}) {
        // A new world for each case, so that a message logged by one cannot satisfy the next.
        TestWorld tw;
        TempDataDir dir;
        dir.Write("Info_Difficulty.xml", c.document);
        tw.Create("Presets").AddComponent<Level_Of_Difficulty>();
        tw.Step();
        EXPECT_TRUE(tw.LogContains(c.log)) << tw.LogText();
    }
}
