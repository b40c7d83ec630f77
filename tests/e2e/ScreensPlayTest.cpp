#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "battle/Done_GameController.h"
#include "common/TestWorld.h"
#include "common/UiDriver.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/InputScript.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "progression/watchtoEarnCoins.h"
#include "scene/SceneBuilder.h"
#include "screens/FormCampaign.h"
#include "screens/FormChosenLevel.h"
#include "screens/FormMenuHome.h"
#include "screens/FormMiniShop.h"
#include "screens/FormParameterCampaign.h"
#include "screens/UIcontroler.h"
#include "common/ReturningPlayer.h"

using namespace platform;
using testing_support::TestWorld;
using testing_support::UiDriver;

namespace {

bool Shown(const Component* c) { return c && c->gameObject().activeInHierarchy(); }

// A tap in the input script's own words: down at `at` seconds, up a tenth later.
std::string Tap(double at, Vector2 p) {
    std::ostringstream s;
    s << at << " touch " << p.x << ' ' << p.y << '\n' << at + 0.1 << " release\n";
    return s.str();
}

GameObject* PlayButton(FormMenuHome& home) {
    Transform* t = home.transform().Find("PlayButton");
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

// A player with two levels won and a bullet booster in stock opens the game on the home
// screen and plays, through the map and the shop, into the battle of level 3, driven by an
// input script as a player's fingers would.
TEST(ScreensPlay, HomeMapShopAndBattleByTouch) {
    TestWorld tw;
    UiDriver ui(tw);
    Store::SetInt("level_name", 2);
    Store::SetInt("Present0", 1);
    Store::SetInt("TutorialSaveMe", 1);
    // Today's login gift was taken already, so the calendar stays closed.
    Store::SetString("begindaily", watchtoEarnCoins::RewardNow().ToDateText());
    Store::SetInt("received_daily_gift", 1);
    tw->SetSceneBuilder(scene::BuildScene);
    testing_support::MarkReturningPlayer();
    tw->LoadScene(scene::kMainScene);
    tw.StepSeconds(0.5);
    Done_GameController& c = *Done_GameController::Current;
    FormMenuHome& home = *c.formMenuHome;
    ASSERT_TRUE(Shown(&home)) << "the game opens on the home screen";
    EXPECT_TRUE(home.isOpened);
    EXPECT_TRUE(ui.FindText("Tap to play"));

    // Play: the map comes up scrolled to the frontier.
    const double start = Time::unscaledTime();
    auto& script = tw->Module<InputScript>();
    script.SetEvents(InputScript::Parse(Tap(start + 0.2, ui.CenterOf(*PlayButton(home))), "home"));
    tw.StepSeconds(1.0);
    ASSERT_TRUE(Shown(c.formCampaign.get()));
    EXPECT_FALSE(Shown(&home));
    FormChosenLevel& map = *c.UIcontrol->formChosenLevel;
    GameObject& level3 = *map.allLV[2];
    EXPECT_TRUE(level3.transform().GetChild(0)->GetChild(1)->gameObject().activeSelf()) << "level 3 is the frontier";

    // Tap level 3: the plane flies there while the button spins, then the shop opens.
    const Vector3 at = Camera::main()->WorldToScreenPoint(level3.transform().position());
    script.SetEvents(InputScript::Parse(Tap(Time::unscaledTime() + 0.1, Vector2(at.x, at.y)), "map"));
    tw.StepSeconds(0.5);
    EXPECT_EQ(c.mandangchon, 2);
    GameObject& spin = level3.transform().GetChild(0)->GetChild(0)->gameObject();
    EXPECT_TRUE(spin.activeSelf()) << "the chosen button spins";
    tw.StepSeconds(2.0);
    EXPECT_LT((map.maybay->transform().position() - level3.transform().position()).magnitude(), 0.01f)
        << "the plane stands on level 3";
    EXPECT_FALSE(spin.activeSelf());
    FormMiniShop& shop = *c.UIcontrol->formMiniShop;
    ASSERT_TRUE(Shown(&shop)) << "the shop follows the spin";
    EXPECT_FALSE(Shown(c.formCampaign.get()));

    // Take the booster and start.
    GameObject& take = *shop.ItemBTN[0];
    GameObject& startButton = *shop.StartMiniShop;
    script.SetEvents(InputScript::Parse(Tap(Time::unscaledTime() + 0.1, ui.CenterOf(take)) +
                                            Tap(Time::unscaledTime() + 0.5, ui.CenterOf(startButton)),
                                        "shop"));
    tw.StepSeconds(0.4);
    EXPECT_TRUE(shop.quasudung[0]) << "the booster is taken";
    EXPECT_EQ(Store::GetInt("Present0"), 0);
    tw.StepSeconds(0.5);
    EXPECT_TRUE(c.Game_state) << "the level runs";
    const int bulletsBefore = c.dan;

    // The display shows level, lives and score; the booster takes effect after the hand-over.
    tw.StepSeconds(2.5);
    FormParameterCampaign& display = *c.formParameterCampaign;
    EXPECT_TRUE(Shown(&display));
    EXPECT_TRUE(display.gridCampaign->activeInHierarchy());
    EXPECT_NE(display.txtLevel_title->text().find('3'), std::string::npos) << display.txtLevel_title->text();
    EXPECT_EQ(display.txtLife->text(), std::to_string(c.mang));
    EXPECT_FALSE(display._scoreText->text().empty());
    EXPECT_GT(c.dan, bulletsBefore) << "the bullet booster adds a level";
    EXPECT_FALSE(Shown(&shop));
    EXPECT_EQ(Store::GetInt("Q107"), 1);

    // The first wave comes.
    tw.StepSeconds(8.0);
    EXPECT_GE(c.soHieuWave, 1);
    EXPECT_GT(c.soLuongEnemy, 0);
    for (const auto& line : tw.log()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}
