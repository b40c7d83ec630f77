/*
 * Checks how the campaign map paints itself from saved progress and how it opens, closes and takes
 * taps. The painting tests store a win count under "level_name", call Mokhoa, and compare buttons,
 * path lines, boss figures and the maybay marker with what the player should see. The store has to
 * be written before Mokhoa runs, since that call does the repainting. MapFixture turns level
 * numbers into button and child lookups, so its helpers depend on the order of the children inside
 * a level button.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Store.h"
#include "platform/ui/TextMesh.h"
#include "screens/ChosenLvByRayCast.h"
#include "screens/DontOpen.h"
#include "screens/FormCampaign.h"
#include "screens/FormChosenLevel.h"
#include "screens/FormMenuHome.h"
#include "screens/UIcontroler.h"

using namespace platform;
using testing_support::BattleFixture;

namespace {

// The map of the authored scene, read as the player sees it.
struct MapFixture : BattleFixture {
    FormChosenLevel& map = *c->UIcontrol->formChosenLevel;

    // Levels count from 1 and allLV from 0: level 61 is allLV[60], and level 0 would index before
    // the start.
    GameObject& Button(int level) const { return *map.allLV[level - 1]; }
    GameObject& Part(int level, int child) const { return Button(level).transform().GetChild(child)->gameObject(); }
    // Child 0 must be on and child 1 off; a button showing both, or neither, counts as not
    // reached.
    bool Reached(int level) const { return Part(level, 0).activeSelf() && !Part(level, 1).activeSelf(); }
    bool Highlighted(int level) const { return Part(level, 0).transform().GetChild(1)->gameObject().activeSelf(); }
    Color Star(int level, int which) const {
        return Part(level, 4).transform().GetChild(which)->gameObject().GetComponent<SpriteRenderer>()->color;
    }
    Color Number(int level) const { return Part(level, 2).GetComponent<TextMesh>()->color; }
    Color Boss(int figure) const {
        return map.ShowBoss->transform().GetChild(figure)->gameObject().GetComponent<SpriteRenderer>()->color;
    }
};

const Color kWhite = Color::white();

}  // namespace

TEST(CampaignMap, TheBuildMakesSixtyOneNamedButtonsWithEveryFourthABoss) {
    MapFixture f;
    ASSERT_TRUE(f.map.man1);
    EXPECT_EQ(f.Button(1).name(), "1");
    EXPECT_EQ(f.Button(61).name(), "61");
    // cacmanchoi starts at level 2, while vitrimaybay is indexed by level, with the starting place
    // at 0.
    EXPECT_EQ(f.map.cacmanchoi[0].get(), &f.Button(2));
    EXPECT_TRUE(f.Part(4, 3).activeSelf());
    EXPECT_FALSE(f.Part(5, 3).activeSelf());
    EXPECT_EQ(f.map.vitrimaybay[0], Vector3(0.0f, -6.0f, 0.0f));
    EXPECT_EQ(f.map.vitrimaybay[2], f.Button(2).transform().position());
}

TEST(CampaignMap, AtOneLevelWonTwoLevelsAreReachedAndTheSecondIsNext) {
    MapFixture f;
    Store::SetInt("level_name", 1);
    f.map.Mokhoa();
    EXPECT_TRUE(f.Reached(1));
    EXPECT_TRUE(f.Reached(2));
    EXPECT_FALSE(f.Reached(3));
    EXPECT_TRUE(f.Highlighted(2));
    EXPECT_EQ(f.Star(1, 0), FormChosenLevel::Star());
    EXPECT_EQ(f.Star(2, 0), FormChosenLevel::Grey());
    EXPECT_EQ(f.Star(1, 1), FormChosenLevel::Grey());
    EXPECT_EQ(f.Number(1), kWhite);
    EXPECT_EQ(f.Number(2), kWhite);
    EXPECT_EQ(f.Number(3), FormChosenLevel::Grey());
    EXPECT_EQ(f.Boss(0), kWhite);
    EXPECT_EQ(f.Boss(1), FormChosenLevel::Grey());
    // One win gives the normal line one point and moves maybay to the next level, button 2, while
    // Dark already has 61 points, as many as there are buttons.
    EXPECT_EQ(f.map.normal->positionCount(), 1);
    EXPECT_EQ(f.map.light_line->positionCount(), 0) << "the lit path is not touched below two wins";
    EXPECT_EQ(f.map.Dark->positionCount(), 61);
    EXPECT_EQ(f.map.maybay->transform().position(), f.Button(2).transform().position());
}

TEST(CampaignMap, AFreshPlayerSeesOnlyLevelOneAndAHardWinShowsAnywhere) {
    MapFixture f;
    // The hard key counts from 0, so 29 belongs to level 30, whose second star is expected to
    // light even though eight campaign wins do not reach that level.
    Store::SetInt("level_name_hard29", 1);
    f.map.Mokhoa();
    EXPECT_TRUE(f.Highlighted(1));
    EXPECT_FALSE(f.Reached(2));
    EXPECT_EQ(f.map.maybay->transform().position(), Vector3(0.0f, -6.0f, 0.0f));
    EXPECT_EQ(f.map.normal->positionCount(), 0);
    Store::SetInt("level_name", 8);
    f.map.Mokhoa();
    EXPECT_EQ(f.Star(30, 1), FormChosenLevel::Star());
    EXPECT_EQ(f.Boss(2), kWhite);
    EXPECT_EQ(f.Boss(3), FormChosenLevel::Grey());
    EXPECT_EQ(f.map.light_line->positionCount(), 7);
}

// A damaged save past the last level paints the whole map, never past its buttons.
TEST(CampaignMap, AStoredSixtyOnePaintsAsSixtyWithALogLine) {
    MapFixture f;
    Store::SetInt("level_name", 61);
    // Cleared so that the line looked for below can only come from the Mokhoa call.
    f.w.ClearLog();
    f.map.Mokhoa();
    EXPECT_TRUE(f.w.LogContains("past the last level"));
    // A stored 61 is treated as 60 wins, so the next level is 61, the last button, and the normal
    // line gets 60 points.
    EXPECT_TRUE(f.Reached(61));
    EXPECT_TRUE(f.Highlighted(61));
    EXPECT_EQ(f.map.maybay->transform().position(), f.map.vitrimaybay[61]);
    EXPECT_EQ(f.map.normal->positionCount(), 60);
}

TEST(CampaignMap, APopupOverTheMapBlocksTapsUntilATenthAfterItCloses) {
    MapFixture f;
    ChosenLvByRayCast& taps = *f.c->formCampaign->gameObject().GetComponent<ChosenLvByRayCast>();
    f.c->formCampaign->Open();
    f.w.Step();
    EXPECT_TRUE(taps.isOpen);
    // isOpen drops as soon as the lock appears, with no frame stepped. Once the lock is gone, 0.05
    // s is too early and 0.15 s in total is enough.
    taps.Lock->SetActive(true);
    EXPECT_FALSE(taps.isOpen);
    taps.Lock->SetActive(false);
    f.w.StepSeconds(0.05);
    EXPECT_FALSE(taps.isOpen);
    f.w.StepSeconds(0.1);
    EXPECT_TRUE(taps.isOpen);
}

TEST(CampaignMap, ClosingTheMapGoesHome) {
    MapFixture f;
    f.c->formCampaign->Open();
    f.c->formCampaign->Close();
    EXPECT_FALSE(f.c->formCampaign->gameObject().activeSelf());
    EXPECT_TRUE(f.c->formMenuHome->gameObject().activeInHierarchy());
}
