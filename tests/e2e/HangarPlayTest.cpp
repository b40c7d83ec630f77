/*
 * Plays one path through two game worlds joined only by a save file: what is bought by touch in
 * the first world is read back from the file itself and then from the second world's store. Launch
 * loads the scene, lets it start and keeps pointers to the controller and the hangar, so the store
 * must be seeded or opened before it is built. Screens are driven by object name: Named looks a
 * button up, and Tap requires it to be active. The last leg follows one bought power step into the
 * damage of a fired shot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "battle/Done_GameController.h"
#include "common/StoreRestart.h"
#include "common/TestWorld.h"
#include "common/UiDriver.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/core/Time.h"
#include "platform/input/InputScript.h"
#include "platform/render/Camera.h"
#include "platform/sdk/AdMediation.h"
#include "platform/settings/Settings.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "progression/FormFighter.h"
#include "progression/watchtoEarnCoins.h"
#include "scene/SceneBuilder.h"
#include "screens/FormCampaign.h"
#include "screens/FormChosenLevel.h"
#include "screens/FormMenuHome.h"
#include "screens/FormMiniShop.h"
#include "screens/UIcontroler.h"
#include "weapons/Move_type0.h"
#include "common/ReturningPlayer.h"

using namespace platform;
using testing_support::StoreRestart;
using testing_support::TestWorld;
using testing_support::UiDriver;

namespace {

bool Open(const Component* c) { return c && c->gameObject().activeInHierarchy(); }

// Depth-first search that returns the first match. It never tests `t` itself, and it searches
// inactive children too, so the object found may be hidden.
Transform* Below(const Transform& t, const std::string& name) {
    for (int i = 0; i < t.childCount(); ++i) {
        Transform* child = t.GetChild(i);
        if (child->gameObject().name() == name) return child;
        if (Transform* found = Below(*child, name)) return found;
    }
    return nullptr;
}

// Aborts when nothing matches, because a reference has no null to hand back; the failure is added
// first so that the output names the missing object.
GameObject& Named(const Component& screen, const std::string& name) {
    Transform* t = Below(screen.transform(), name);
    if (!t) {
        ADD_FAILURE() << "no " << name << " under " << screen.gameObject().name();
        std::abort();
    }
    return t->gameObject();
}

// The game on a save file: the scene of a launch, and the fighters' screen.
struct Launch {
    TestWorld& tw;
    UiDriver ui;
    Done_GameController* c = nullptr;
    FormFighter* f = nullptr;
    explicit Launch(TestWorld& world) : tw(world), ui(world) {
        tw->SetSceneBuilder(scene::BuildScene);
        testing_support::MarkReturningPlayer();
        tw->LoadScene(scene::kMainScene);
        // The scene gets half a second to start before Current is read, and the hangar screen is
        // then reached through the controller, so these steps keep their order.
        tw.StepSeconds(0.5);
        c = Done_GameController::Current;
        f = c->UIcontrol->formFighter.get();
    }
    // The 0.3 s after the tap lets the screen react before the caller looks at it. A failed ASSERT
    // returns from Tap alone; the test itself goes on.
    void Tap(GameObject& o) {
        ASSERT_TRUE(o.activeInHierarchy()) << o.name() << " is not on screen";
        ui.Tap(o);
        tw.StepSeconds(0.3);
    }
    void TapIn(const Component& screen, const std::string& name) { Tap(Named(screen, name)); }
};

}  // namespace

// From home into the hangar by touch: buy fighter 3 and its first power step; the next launch
// finds both in the save file and the gold lower by exactly the two prices. Then fighter 0's
// power step, and into a battle whose shots carry the new power.
TEST(HangarPlay, BuyAndUpgradeByTouchKeepAcrossARestartAndHitHarderInBattle) {
    // Held by pointer so that this world can be destroyed halfway through the test while `save`
    // stays to read the file.
    auto first = std::make_unique<TestWorld>();
    StoreRestart save(*first);
    Store::SetInt("level_name", 10);
    testing_support::MarkModesIntroduced();
    Store::SetInt("gold", 20000);
    Store::SetInt("Touch", 2);
    Store::SetInt("TutorialSaveMe", 1);
    Store::SetInt("TutorialUpgrade", 1);
    Store::SetInt("daxoay", 1);  // the fighter ring made its first spin in an earlier run
    // Today's login gift was taken already, so the calendar stays closed.
    Store::SetString("begindaily", watchtoEarnCoins::RewardNow().ToDateText());
    Store::SetInt("received_daily_gift", 1);
    int fighterPrice = 0, stepPrice = 0;
    {
        // The inner block ends Launch before first.reset(), since it holds a reference to that
        // world and raw pointers into its scene.
        Launch g(*first);
        ASSERT_TRUE(Open(g.c->formMenuHome.get()));
        g.TapIn(*g.c->formMenuHome, "HangarButton");
        ASSERT_TRUE(Open(g.f)) << "the hangar opens from home";
        EXPECT_FALSE(Open(g.c->formMenuHome.get()));
        for (int i = 0; i < 3; ++i) g.Tap(*g.f->Next);
        ASSERT_EQ(g.f->showing_player, 3);
        // Both prices are noted before buying, for the gold sums checked after the restart.
        fighterPrice = g.f->strength_player[3].priceGold;
        stepPrice = g.f->PowerPrice(3, 0);
        ASSERT_TRUE(g.ui.FindText("5,000")) << "the price is on screen";
        // The point is kept because Tap and TapIn insist on an active button, which this one need
        // not be once the fighter is bought.
        const Vector2 buy = g.ui.CenterOf(Named(*g.f, "BuyFighter"));
        g.TapIn(*g.f, "BuyFighter");
        g.ui.Tap(buy);  // a second tap where the purchase was charges nothing
        first->StepSeconds(0.3);
        EXPECT_EQ(Store::GetInt("damua3"), 1);
        ASSERT_TRUE(g.f->streng->activeInHierarchy());
        g.Tap(*g.f->upgrade_pow);
        EXPECT_EQ(g.f->power->text(), "11/" + std::to_string(g.f->strength_player[3].max_power));
        EXPECT_TRUE(g.ui.FindText(g.f->power->text()));
        // Steps until the store has no changes pending, for at most 600 frames, so that the file
        // read below holds the purchases.
        for (int frame = 0; frame < 600 && (*first)->Module<KeyValueStore>().hasChanges(); ++frame) first->Step();
    }
    first.reset();
    const auto saved = save.Read();
    EXPECT_EQ(saved.Int("damua3"), 1);
    EXPECT_EQ(saved.Int("power3"), 11);
    // Exact equality also covers the second tap: another charge would leave the gold lower by
    // fighterPrice once more.
    EXPECT_EQ(saved.Int("gold"), 20000 - fighterPrice - stepPrice);

    TestWorld second;
    // Opened before Launch, so that the scene starts up on the saved values.
    second->Module<KeyValueStore>().Open(save.path());
    // Leaving the hangar may show an interstitial; this one closes itself after a second.
    AdScript ad;
    ad.loadSeconds = 0.1;
    ad.closeAfter = 1.0;
    second->Module<AdMediation>().SetScript(Settings::GetString("ad_unit_interstitial"), ad);
    Launch g(second);
    EXPECT_EQ(Store::GetInt("damua3"), 1);
    EXPECT_EQ(Store::GetInt("power3"), 11);
    EXPECT_EQ(Store::GetInt("gold"), 20000 - fighterPrice - stepPrice);
    g.TapIn(*g.c->formMenuHome, "HangarButton");
    g.TapIn(*g.f, "Mini3");
    EXPECT_EQ(g.f->showing_player, 3);
    g.TapIn(*g.f, "Mini0");
    // The power step goes to the fighter being shown, so fighter 0 has to be up before upgrade_pow
    // is tapped.
    ASSERT_EQ(g.f->showing_player, 0);
    const int gold = Store::GetInt("gold");
    g.Tap(*g.f->upgrade_pow);
    EXPECT_EQ(Store::GetInt("power0"), 11);
    EXPECT_EQ(Store::GetInt("gold"), gold - g.f->strength_player[0].price_power[0]);
    g.TapIn(*g.f, "CloseHangar");
    // Two seconds outlast the ad's 0.1 s load and the 1 s it stays up.
    g.tw.StepSeconds(2.0);
    ASSERT_FALSE(second->Module<AdMediation>().showing());
    ASSERT_TRUE(Open(g.c->formMenuHome.get())) << "closing the hangar leads home";

    // Home, the map, the shop, the battle.
    g.TapIn(*g.c->formMenuHome, "PlayButton");
    g.tw.StepSeconds(0.7);
    FormChosenLevel& map = *g.c->UIcontrol->formChosenLevel;
    ASSERT_TRUE(Open(g.c->formCampaign.get())) << "the map is up";
    // The highest open level on screen.
    int chosen = -1;
    Vector3 at;
    // Counts down and stops at the first level whose point lies inside the window, so `at` still
    // holds that level's point afterwards. If index 10 projects to x = 1100, it is passed over and
    // index 9 is tried.
    for (int i = 10; i >= 0 && chosen < 0; --i) {
        at = Camera::main()->WorldToScreenPoint(map.allLV[i]->transform().position());
        if (at.x > 60 && at.x < 1020 && at.y > 200 && at.y < 1700) chosen = i;
    }
    ASSERT_GE(chosen, 0) << "no open level on screen";
    // A finger held a tenth of a second, as the map's ray needs.
    std::ostringstream tap;
    // Event times are absolute on the unscaled clock: at 30 s the script touches at 30.1 and
    // releases at 30.2.
    tap << Time::unscaledTime() + 0.1 << " touch " << at.x << ' ' << at.y << '\n'
        << Time::unscaledTime() + 0.2 << " release\n";
    second->Module<InputScript>().SetEvents(InputScript::Parse(tap.str(), "map"));
    FormMiniShop& shop = *g.c->UIcontrol->formMiniShop;
    for (int i = 0; i < 20 && !Open(&shop); ++i) g.tw.StepSeconds(0.25);
    EXPECT_EQ(g.c->mandangchon, chosen);
    ASSERT_TRUE(Open(&shop)) << "the shop follows the map";
    g.Tap(*shop.StartMiniShop);
    g.tw.StepSeconds(4.0);
    ASSERT_TRUE(g.c->Game_state) << "the level runs";
    ASSERT_EQ(g.c->loaibaybay, 0);
    Move_type0* shot = nullptr;
    // Single frames, so that the loop stops in the first frame that has an active shot.
    for (int i = 0; i < 300 && !shot; ++i) {
        g.tw.Step();
        shot = second->FindFirstActive<Move_type0>();
    }
    ASSERT_NE(shot, nullptr) << "the ship fires";
    EXPECT_EQ(shot->Sothutudan, 0);
    const float factor = Store::GetFloat("hesodame0");
    // With a factor of 1 and a dame of 2 the shot must carry 22; power 10 would give 20, so the
    // check tells the two apart.
    EXPECT_FLOAT_EQ(shot->damemage, 11.0f * factor * shot->dame) << "the shot carries power 11";
    for (const auto& line : second.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}
