/*
 * Drives the ship with simulated touches in the built battle scene and checks where it ends up.
 * Tests speak in world units; the fixture turns them into screen pixels and runs a frame after
 * each touch event, so the control has reacted before the next check. Drag mode moves the ship by
 * the finger's travel, while touch mode, chosen through ismove, brings it to a point above the
 * finger. Further tests cover what blocks or limits steering: buttons, a second finger, open
 * panels and the edges of the box. First-play gifts, the entrance animation and the spinning body
 * complete the set.
 */
#include <gtest/gtest.h>

#include "battle/Done_GameController.h"
#include "battle/PlayerControll.h"
#include "battle/rotation.h"
#include "common/TestWorld.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/device/Screen.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/store/Store.h"
#include "progression/watchtoEarnCoins.h"
#include "scene/BattleScene.h"
#include "screens/FormParameterCampaign.h"

using namespace platform;

namespace {

// The authored battle scene under a battle camera, the ship in play at its start point.
struct SteeringFixture {
    // Declared first and so destroyed last; the pointers below refer to objects living in this
    // world and own nothing.
    testing_support::TestWorld w;
    Done_GameController* c = nullptr;
    PlayerControll* pc = nullptr;
    Camera* camera = nullptr;

    // The screen size has to be set before the scene is built, because the steering box is fitted
    // to it. A first play is expressed by leaving level_name unset.
    explicit SteeringFixture(bool firstPlay = false, int width = 1080, int height = 1920) {
        Screen::SetSize(width, height);
        if (!firstPlay) Store::SetInt("level_name", 1);
        // Static, so a value set by an earlier test would otherwise leak into this one.
        PlayerControll::isRun = false;
        GameObject& cameraObject = w.Create("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.transform().SetPosition(Vector3(0, 0, -10));
        camera = &cameraObject.AddComponent<Camera>();
        c = &scene::BattleScene::Build(w.world());
        w.Step();
        pc = c->playerControll;
        c->player->SetActive(true);
        w.Step();
    }
    // Touches are given in pixels, so world points are projected through the battle camera. This
    // lets the tests compare finger and ship in the same units at any screen size.
    Vector2 Px(float x, float y) const {
        return Vector2(camera->WorldToScreenPoint(Vector3(x, y, 0)));
    }
    void Down(float x, float y, int finger = 0) {
        w.TouchDown(Px(x, y), finger);
        w.Step();
    }
    void Move(float x, float y, int finger = 0) {
        w.TouchMove(Px(x, y), finger);
        w.Step();
    }
    void Up(int finger = 0) {
        w.TouchUp(finger);
        w.Step();
    }
    Vector3 Ship() const { return c->player->transform().position(); }
};

// Compares x and y only, with a small tolerance for the way through pixels and back.
void ExpectAt(const Vector3& p, float x, float y, const char* what) {
    EXPECT_NEAR(p.x, x, 1e-3f) << what;
    EXPECT_NEAR(p.y, y, 1e-3f) << what;
}

}  // namespace

TEST(Steering, DragMovesTheShipByTheFingersTravelNeverToTheFinger) {
    SteeringFixture f;
    ExpectAt(f.Ship(), 0, -4, "start");
    f.Down(2, 1);
    ExpectAt(f.Ship(), 0, -4, "no jump to the finger");
    // The finger travels 0.5 right and 0.5 down, so the ship goes from (0, -4) to (0.5, -4.5), far
    // from the finger itself.
    f.Move(2.5f, 0.5f);
    ExpectAt(f.Ship(), 0.5f, -4.5f, "moved by the travel");
    EXPECT_NEAR(f.Ship().z, 0.0f, 1e-6f);
}

TEST(Steering, TouchModeGlidesAboveTheFingerThenTracksItUntilADeadZone) {
    SteeringFixture f;
    f.pc->ismove = true;
    f.Down(1, -2);
    // Sent while the ship is still gliding to (1, -1.5). Had it been followed, the ship would be
    // heading left and x would turn negative.
    f.Move(-2, -3);
    EXPECT_GT(f.Ship().x, 0.0f) << "finger moves during the glide are ignored";
    f.w.StepSeconds(0.2);
    ExpectAt(f.Ship(), 1, -1.5f, "0.5 above where the finger came down");
    EXPECT_TRUE(f.pc->a);

    f.Move(-1, -3);
    // Once the glide is over, the ship keeps 0.5 above the finger: y -3 gives -2.5.
    ExpectAt(f.Ship(), -1, -2.5f, "tracks the finger in the same frame");

    const Vector3 zone = f.pc->buton[0]->transform().position();
    f.Move(zone.x, zone.y);
    ExpectAt(f.Ship(), -1, -2.5f, "stops on entering a dead zone");
    // Without the stop the ship would now be at (0, 0.5); leaving the zone again is not enough to
    // resume.
    f.Move(0, 0);
    ExpectAt(f.Ship(), -1, -2.5f, "and stays stopped until the finger lifts");
    f.Up();
    EXPECT_FALSE(f.pc->a);
    EXPECT_FALSE(f.pc->b2);
}

TEST(Steering, TouchesLandingOnAButtonNeverMoveTheShipInTouchMode) {
    struct Case {
        int zone;
        bool itemsShown;
        bool steers;
    };
    // Zones 0 and 1 block with the items hidden, zones 2 and 3 only while the items are shown.
    // Both items are switched together, so the table does not tell which of them guards which
    // zone.
    const Case cases[] = {
        {0, false, false}, {1, false, false}, {2, false, true},
        {2, true, false},  {3, false, true},  {3, true, false},
    };
    for (const Case& k : cases) {
        SteeringFixture f;
        f.pc->ismove = true;
        f.c->formParameterCampaign->Open();
        f.pc->tenlua1->SetActive(k.itemsShown);
        f.pc->battu1->SetActive(k.itemsShown);
        const Vector3 zone = f.pc->buton[k.zone]->transform().position();
        // Lands off the centre, so the zone must have an extent and not just match a point.
        f.Down(zone.x + 0.4f, zone.y - 0.4f);
        // Leaves time for a glide, if one was wrongly started, to carry the ship away before the
        // finger moves on.
        f.w.StepSeconds(0.2);
        f.Move(0.5f, -2.0f);
        // The distance is squared, so 1e-4 means the ship moved by more than 0.01 units.
        const bool moved = (f.Ship() - Vector3(0, -4, 0)).sqrMagnitude() > 1e-4f;
        EXPECT_EQ(moved, k.steers) << "zone " << k.zone << " items " << k.itemsShown;
    }
}

TEST(Steering, ASecondFingerLocksTheSteeringUntilEveryFingerLifts) {
    SteeringFixture f;
    f.Down(0, 0);
    f.Move(0.5f, 0);
    ExpectAt(f.Ship(), 0.5f, -4, "one finger steers");

    f.Down(1, 1, 1);
    f.Move(1, 0);
    ExpectAt(f.Ship(), 0.5f, -4, "locked by the second finger");
    f.Up(1);
    // The first finger never left the screen, but lifting only the second one does not give it
    // control back.
    f.Move(1.5f, 0);
    ExpectAt(f.Ship(), 0.5f, -4, "still locked with one finger left");
    f.Up(0);
    f.w.Step();

    f.Down(0, 0);
    f.Move(-1, 0);
    // The travel counts from the new touch: 0.5 minus 1 gives -0.5, and nothing moved during the
    // lock is made up for.
    ExpectAt(f.Ship(), -0.5f, -4, "free again after every finger lifted");
}

TEST(Steering, TheBoxIsNarrowedOnSlimScreensAndHoldsTheShip) {
    SteeringFixture f(false, 1080, 2160);
    EXPECT_NEAR(f.pc->xMin, -2.4f, 1e-3f);
    EXPECT_NEAR(f.pc->xMax, 2.4f, 1e-3f);
    EXPECT_FLOAT_EQ(f.pc->yMin, -4.7f);
    EXPECT_FLOAT_EQ(f.pc->yMax, 4.7f);
    // 1080 / 2160 is 0.5 and 1080 / 1920 is 0.5625; 0.5 / 0.5625 gives the logged 0.8889.
    EXPECT_TRUE(f.w.LogContains("Done_GameController.heSoTiLeManHinh 0.8889"));
    EXPECT_TRUE(f.w.LogContains("xMin -2.4"));

    f.Down(0, -4);
    // Travel of 9 upwards from y -4 would reach 5, past the upper limit of 4.7, while x lands
    // exactly on its limit.
    f.Move(2.4f, 5.0f);
    f.w.Step();
    ExpectAt(f.Ship(), 2.4f, 4.7f, "clamped top right");
    f.Move(-4.0f, -10.0f);
    f.w.Step();
    ExpectAt(f.Ship(), -2.4f, -4.7f, "clamped bottom left");
}

TEST(Steering, PauseAndShopPanelsSwallowTouchesAndLeaveTheClock) {
    for (bool pause : {true, false}) {
        SteeringFixture f;
        GameObject& panel = pause ? *f.pc->PausePanel : *f.pc->ShopInGame;
        panel.SetActive(true);
        // An unusual scale, so both resetting the clock to 1 and stopping it at 0 would be
        // noticed.
        Time::SetScale(0.25f);
        f.Down(0, 0);
        f.Move(1, 1);
        ExpectAt(f.Ship(), 0, -4, pause ? "pause" : "shop");
        EXPECT_FLOAT_EQ(Time::scale(), 0.25f);

        panel.SetActive(false);
        // The finger that went down under the panel must lift first, so that the next touch is a
        // new one.
        f.Up();
        f.w.Step();
        f.Down(0, 0);
        EXPECT_FLOAT_EQ(Time::scale(), 1.0f) << "a steering touch restores the clock";
    }
}

TEST(Steering, FirstTouchOfTheFirstPlayPaysOnceAndRunsTheTutorialInBothModes) {
    for (bool touchMode : {false, true}) {
        SteeringFixture f(true);
        // Set after the scene is built and before the first touch, which is when the gift is paid.
        watchtoEarnCoins::Current->FirstPlay_GiftGold_Number = 100;
        watchtoEarnCoins::Current->FirstPlay_GiftGems_Number = 5;
        f.pc->ismove = touchMode;
        const char* mode = touchMode ? "touch" : "drag";
        EXPECT_TRUE(f.pc->Tutorial->activeSelf()) << mode;
        EXPECT_TRUE(f.pc->Tutorial1->activeSelf()) << mode;

        f.Down(0, -3);
        EXPECT_TRUE(PlayerControll::isRun) << mode << ": the first wave may start";
        EXPECT_EQ(Store::GetInt("Touch"), 2) << mode;
        EXPECT_EQ(Store::GetInt("gold"), 100) << mode;
        EXPECT_EQ(Store::GetInt("gem"), 5) << mode;
        EXPECT_FALSE(f.pc->Tutorial1->activeSelf()) << mode;

        // The overlay runs on time after the touch: the second hint is up by 0.3 seconds, the
        // third by 1.3, and everything is gone by 2.3.
        f.w.StepSeconds(0.3);
        EXPECT_TRUE(f.pc->Tutorial2->activeSelf()) << mode;
        f.w.StepSeconds(1.0);
        EXPECT_FALSE(f.pc->Tutorial2->activeSelf()) << mode;
        EXPECT_TRUE(f.pc->Tutorial3->activeSelf()) << mode;
        EXPECT_TRUE(f.pc->Tutorial->activeSelf()) << mode;
        f.w.StepSeconds(1.0);
        EXPECT_FALSE(f.pc->Tutorial->activeSelf()) << mode;

        f.Up();
        f.Down(1, -3);
        f.w.Step();
        EXPECT_EQ(Store::GetInt("gold"), 100) << mode << ": paid once";
        EXPECT_FALSE(f.pc->Tutorial->activeSelf()) << mode << ": the overlay stays hidden";
    }
}

TEST(Steering, TakingControlDuringTheEntranceEndsItsMovesInBothModes) {
    for (bool touchMode : {false, true}) {
        SteeringFixture f;
        f.pc->ismove = touchMode;
        f.c->Default_State();
        f.c->Khoidong();
        f.w.StepSeconds(1.0);
        // Without a running entrance move, the checks below would pass without proving anything.
        ASSERT_TRUE(f.c->movePlayer1.IsActive());
        const Vector3 ship = f.Ship();

        f.Down(ship.x + 1, ship.y);
        f.Move(ship.x + 1.5f, ship.y);
        EXPECT_FALSE(f.c->movePlayer1.IsActive()) << touchMode;
        EXPECT_FALSE(f.c->movePlayer2.IsActive()) << touchMode;
        // Lets a touch mode glide finish, so the position taken next is a resting one.
        f.w.StepSeconds(0.3);
        const Vector3 steered = f.Ship();
        // Long enough for a surviving entrance move to drag the ship away from where it was
        // steered.
        f.w.StepSeconds(6.0);
        ExpectAt(f.Ship(), steered.x, steered.y,
                 touchMode ? "touch: not pulled back" : "drag: not pulled back");
    }
}

TEST(Steering, RotationSpinsItsBodyFromEachActivation) {
    testing_support::TestWorld w;
    GameObject& o = w.Create("Spinner");
    // Inactive while being put together, so that the body and the speed are both in place when
    // activation applies them.
    o.SetActive(false);
    auto& body = o.AddComponent<Rigidbody2D>();
    o.AddComponent<rotation>().vantocgoc = 45.0f;
    o.SetActive(true);
    EXPECT_FLOAT_EQ(body.angularVelocity(), 45.0f);
}
