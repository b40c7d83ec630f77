/*
 * Tests the fighter hangar and its helpers: the ring turned by swipes, skins tried on in the shop,
 * the weapon preview and a companion object. The first three meet in the hangar's showing_player:
 * a swipe changes it along with the ring, while the skin page and the preview read it to know
 * which fighter to dress or fire for. Ring builds the scene by hand and keeps objects inactive
 * until their fields are set, because these components act when their object is switched on.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/TestWorld.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "progression/ControlSkin.h"
#include "progression/FormFighter.h"
#include "progression/FormShopCoin.h"
#include "screens/FireAnim.h"
#include "screens/SetPositon.h"
#include "screens/SetSkinInSkinShop.h"
#include "screens/UIcontroler.h"
#include "screens/chosen.h"
#include "weapons/Shoot_Player2.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// A hangar with its seven-place ring (each place holding its picture), a coin shop and the
// skins component, with a camera for the swipes.
struct Ring {
    // Creates the objects that the raw pointers below refer to; they are borrowed and must not be
    // used once the world is gone.
    TestWorld w;
    UIcontroler* ui = nullptr;
    FormFighter* hangar = nullptr;
    FormShopCoin* shop = nullptr;
    GameObject* stand = nullptr;
    SetPositon* ring = nullptr;
    ControlSkin* skins = nullptr;

    explicit Ring(bool spun = true) {
        // A stored "daxoay" marks the first spin as done. Pass false to have the spin run once the
        // ring is switched on.
        if (spun) Store::SetInt("daxoay", 1);
        w.Create("Camera").AddComponent<Camera>();
        ui = &w.Create("UI").AddComponent<UIcontroler>();
        hangar = &w.Create("FormFighter").AddComponent<FormFighter>();
        ui->formFighter = hangar;
        GameObject& shopObject = w.Create("FormShopCoin");
        shop = &shopObject.AddComponent<FormShopCoin>();
        // Off from the start, since an open coin shop makes the ring ignore swipes.
        shopObject.SetActive(false);
        ui->FormShopCoin_ = shop;
        skins = &w.Create("Skins").AddComponent<ControlSkin>();
        skins->UI = ui;
        for (int i = 0; i < ControlSkin::kFighters; ++i) {
            const std::string n = std::to_string(i);
            // Entry 0 is a blank skin; entry 1 carries names that end in the fighter's number,
            // such as "type3", the key a later test stores to make the skin owned.
            skins->myskin[static_cast<size_t>(i)].tungSkin = {TungSkin{}, TungSkin{5, "", "", "skin" + n, "type" + n}};
        }
        stand = &w.Create("Stand");
        GameObject& ringObject = w.Create("Ring");
        // The places and the ui pointer are set while the ring is off, so that SetPositon finds
        // them when it is enabled at the end.
        ringObject.SetActive(false);
        ringObject.transform().SetParent(&stand->transform(), false);
        for (int i = 0; i < ControlSkin::kFighters; ++i) {
            GameObject& place = w.Create("Place" + std::to_string(i));
            place.transform().SetParent(&ringObject.transform(), false);
            place.transform().SetLocalPosition(Vector3(2.0f, 0.0f, 0.0f));
            w.Create("Picture").transform().SetParent(&place.transform(), false);
        }
        ring = &ringObject.AddComponent<SetPositon>();
        ring->ui = ui;
        ringObject.SetActive(true);
    }
    // A vertical swipe of `world` units from the screen's centre (up when positive).
    void Swipe(float world) {
        // The length is given in world units and converted through the camera, so the swipe stays
        // the same if the screen size changes.
        const Camera& camera = *Camera::main();
        const Vector3 from = camera.WorldToScreenPoint(Vector3(0.0f, 0.0f, 0.0f));
        const Vector3 to = camera.WorldToScreenPoint(Vector3(0.0f, world, 0.0f));
        // Down, move and up get a frame apiece, so the ring can note the start of the touch before
        // it sees the release.
        w.TouchDown({from.x, from.y});
        w.Step();
        w.TouchMove({to.x, to.y});
        w.Step();
        w.TouchUp();
        w.Step();
    }
};

}  // namespace

TEST(FighterRing, SwipesTurnTheRingWithTheHangarAndShortOnesDoNothing) {
    Ring r;
    EXPECT_EQ(r.ring->a, 7);
    EXPECT_EQ(r.ring->mid, 0);
    EXPECT_EQ(r.ring->down, 6);
    // A downward swipe steps back and wraps from 0 to 6. The neighbours wrap as well, so up
    // becomes 0 and down 5.
    r.Swipe(-2.0f);
    EXPECT_EQ(r.hangar->showing_player, 6);
    EXPECT_EQ(r.ring->mid, 6) << "place 6 in front";
    EXPECT_EQ(r.ring->up, 0);
    EXPECT_EQ(r.ring->down, 5);
    // 0.4 units is too short to turn the ring; 0.6 is enough and wraps forward from 6 to 0.
    r.Swipe(0.4f);
    EXPECT_EQ(r.hangar->showing_player, 6);
    r.Swipe(0.6f);
    EXPECT_EQ(r.hangar->showing_player, 0);
    EXPECT_EQ(r.ring->mid, 0);
    // A release whose touch went down before the ring listened (the tap that opened the
    // hangar) turns nothing.
    r.ring->gameObject().SetActive(false);
    r.w.TouchDown({540, 1500});
    r.w.Step();
    r.ring->gameObject().SetActive(true);
    r.w.TouchUp();
    r.w.Step();
    EXPECT_EQ(r.hangar->showing_player, 0);
    // Gives the turn time to finish before sizes are compared: place 0, in front, at scale1 and
    // place 3, far round the ring, at scale3.
    r.w.StepSeconds(1.2);
    EXPECT_NEAR(r.ring->transform().GetChild(0)->localScale().x, r.ring->scale1, 1e-3f);
    EXPECT_NEAR(r.ring->transform().GetChild(3)->localScale().x, r.ring->scale3, 1e-3f);
}

TEST(FighterRing, WithTheCoinShopUpSwipesDoNothingButTheFirstSpinRuns) {
    Ring r(false);
    r.shop->gameObject().SetActive(true);
    r.w.StepSeconds(1.0);
    EXPECT_EQ(r.ring->sovong, 7);
    EXPECT_EQ(Store::GetInt("daxoay"), 1);
    EXPECT_EQ(r.hangar->showing_player, 0) << "seven steps bring the ring round";
    EXPECT_EQ(r.ring->mid, 0);
    r.Swipe(2.0f);
    EXPECT_EQ(r.hangar->showing_player, 0);
    r.shop->gameObject().SetActive(false);
    r.Swipe(2.0f);
    EXPECT_EQ(r.hangar->showing_player, 1);
}

TEST(SkinTryOn, AnUnownedSkinIsWornOnlyWhileTheShopShowsEvenAfterBrowsing) {
    Ring r;
    Store::SetInt("type3", 1);  // fighter 3 owns its skin and does not wear it
    GameObject& shopPage = r.w.Create("SkinShop");
    shopPage.SetActive(false);
    shopPage.AddComponent<SetSkinInSkinShop>().Skin = r.skins;
    // "mactype" plus the fighter's number marks the skin as worn, "type" plus the number as owned.
    // Opening the page puts on the skin of the fighter shown, here 1.
    r.hangar->showing_player = 1;
    shopPage.SetActive(true);
    EXPECT_EQ(Store::GetInt("mactype1"), 1);
    r.hangar->showing_player = 2;  // browsing, and the shop closes before a frame passes
    shopPage.SetActive(false);
    EXPECT_FALSE(Store::HasKey("mactype1")) << "the look it dressed comes off";
    EXPECT_FALSE(Store::HasKey("mactype2"));

    shopPage.SetActive(true);
    EXPECT_EQ(Store::GetInt("mactype2"), 1);
    r.hangar->showing_player = 3;
    // The page notices the new fighter when the frame is stepped: the unowned skin of fighter 2
    // comes off and that of 3 goes on.
    r.w.Step();
    EXPECT_FALSE(Store::HasKey("mactype2"));
    EXPECT_EQ(Store::GetInt("mactype3"), 1);
    shopPage.SetActive(false);
    EXPECT_EQ(Store::GetInt("mactype3"), 1) << "an owned skin stays worn";

    Store::DeleteKey("mactype3");
    r.hangar->showing_player = 4;
    shopPage.SetActive(true);
    // Quitting with the page still open has to take the tried skin off just as closing does, or it
    // would stay worn in the store.
    shopPage.GetComponent<SetSkinInSkinShop>()->OnAppQuit();
    EXPECT_FALSE(Store::HasKey("mactype4"));
}

TEST(WeaponPreview, TheShownWeaponStepsItsLevelsAndHoldsTheTopOneTwoSeconds) {
    Ring r;
    auto& gun = r.w.Create("Gun2").AddComponent<Shoot_Player2>();
    GameObject& stage = r.w.Create("Stage");
    stage.SetActive(false);
    FireAnim& preview = stage.AddComponent<FireAnim>();
    preview.type1 = &gun;
    preview.UI = r.ui;
    // Set before the stage goes on, so that the preview starts with type1, the weapon of fighter
    // 1.
    r.hangar->showing_player = 1;
    stage.SetActive(true);
    EXPECT_FALSE(gun.IsFire) << "level 0 first";
    // The level rises by one a second from 0; the extra 0.05 s keeps the checks away from the
    // moment of a change.
    r.w.StepSeconds(1.05);
    EXPECT_EQ(gun.sodan, 1);
    r.w.StepSeconds(12.0);
    EXPECT_EQ(gun.sodan, 13);
    // Level 13 is reached at about 13 s and left at about 15 s, so 14.05 s still shows 13 and
    // 15.05 s shows 1. Level 0, which does not fire, belongs to the first pass alone.
    r.w.StepSeconds(1.0);
    EXPECT_EQ(gun.sodan, 13) << "the top level holds";
    r.w.StepSeconds(1.0);
    EXPECT_EQ(gun.sodan, 1) << "later passes start at 1";
    preview.FireNow(0);
    EXPECT_FALSE(gun.IsFire) << "another fighter stops the old weapon";
    stage.SetActive(false);
    // -1 stands for no fighter being previewed.
    EXPECT_EQ(preview.fighter, -1);
}

TEST(Companion, ShowsAndHidesWithItsObject) {
    TestWorld w;
    GameObject& other = w.Create("Other");
    // Starts hidden, so it can be on later only because its partner was switched on.
    other.SetActive(false);
    GameObject& own = w.Create("Own");
    own.SetActive(false);
    own.AddComponent<chosen>().another_player = &other;
    own.SetActive(true);
    EXPECT_TRUE(other.activeSelf());
    own.SetActive(false);
    EXPECT_FALSE(other.activeSelf());
}
