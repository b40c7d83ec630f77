/*
 * Checks the components that fit the game to the device's screen: the canvas match chosen from the
 * camera's aspect ratio, the bars that move on tall screens, and the objects scaled or placed by
 * the controller's screen factor. The loops build a fresh world per case, set the screen measure
 * and then let the component run. Some components fit as soon as their object is activated, so
 * they are prepared on an inactive one; the stretches wait for game time, so the world is stepped.
 * The screen factor is static and outlives a world, so a guard puts it back.
 */
#include <gtest/gtest.h>

#include "battle/Done_GameController.h"
#include "common/TestWorld.h"
#include "platform/core/Transform.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "screens/FixResolutionCanvas.h"
#include "screens/IphoneX.h"
#include "screens/SETOBJECT.h"
#include "screens/SetPositionscreenRatio.h"
#include "screens/SetScaleByScrean.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

// Each factor distinct, so that the band chosen shows.
FixResolutionCanvas& Fitter(TestWorld& w, Camera& cam) {
    GameObject& canvas = w.Create("Canvas");
    // The fit runs when the object becomes active, so it stays inactive until the camera and
    // factors are set. It is returned that way: a caller may still change a field, then activates
    // it.
    canvas.SetActive(false);
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    auto& fit = canvas.AddComponent<FixResolutionCanvas>();
    fit.MainCam = &cam;
    fit.Factor919 = 0.919f;
    fit.Factor918 = 0.918f;
    fit.Factor916 = 0.916f;
    fit.Factor1016 = 0.1016f;
    fit.Factor23 = 0.23f;
    fit.Factor34 = 0.34f;
    return fit;
}

// The controller's screen factor for a screen, restored when the test ends.
struct ScreenFactor {
    float saved = Done_GameController::heSoTiLeManHinh;
    // The initialiser of saved runs before this body, so the old value is kept first. For 1080 x
    // 2400 the factor is 1.7778 / 2.2222, about 0.8; for 1080 x 1920 it is about 1.
    ScreenFactor(float width, float height) { Done_GameController::heSoTiLeManHinh = 1.7778f / (height / width); }
    ~ScreenFactor() { Done_GameController::heSoTiLeManHinh = saved; }
};

}  // namespace

TEST(ScreenFitTest, TheAspectRatioPicksTheCanvasMatch) {
    struct Case {
        float r;
        float match;
    };
    // 0.5 is none of the six factors, so a row that expects it holds a ratio outside the bands.
    // 0.5625, for instance, lies between the 0.916 band and the 0.1016 band.
    const Case cases[] = {
        {0.45f, 0.919f}, {0.5f, 0.918f}, {0.55f, 0.916f}, {0.5625f, 0.5f}, {0.6f, 0.1016f},
        {0.65f, 0.23f},  {0.7f, 0.34f},  {0.75f, 0.34f},  {0.8f, 0.5f},
        // The bounds meet the single-precision ratio: 0.56f lies above 0.56, 0.57f below 0.57,
        // 0.63f below 0.63 and 0.67f above 0.67.
        {0.56f, 0.5f},   {0.57f, 0.5f},  {0.63f, 0.1016f}, {0.67f, 0.34f},
    };
    for (const Case& c : cases) {
        TestWorld w;
        GameObject& camObject = w.Create("Main Camera");
        auto& cam = camObject.AddComponent<Camera>();
        cam.SetAspect(c.r);
        FixResolutionCanvas& fit = Fitter(w, cam);
        fit.gameObject().SetActive(true);
        EXPECT_FLOAT_EQ(fit.matchWoH, c.match) << "ratio " << c.r;
        // The match has to reach the scaler, not only the component's own field.
        EXPECT_FLOAT_EQ(fit.GetComponent<CanvasScaler>()->matchWidthOrHeight, c.match) << "ratio " << c.r;
        EXPECT_FLOAT_EQ(fit._screenRatio, c.r);
        EXPECT_TRUE(w.LogContains("---FACTOR ")) << "ratio " << c.r;
    }
}

TEST(ScreenFitTest, TheRatioTextKeepsTwoDecimalsAndAMissingCameraIsNamed) {
    TestWorld w;
    auto& cam = w.Create("Main Camera").AddComponent<Camera>();
    cam.SetAspect(0.5625f);
    FixResolutionCanvas& fit = Fitter(w, cam);
    fit.gameObject().SetActive(true);
    // Only the text is shortened; _screenRatio keeps the full ratio, as the table test expects.
    EXPECT_EQ(fit.screenRatio, "0.56");

    FixResolutionCanvas& blind = Fitter(w, cam);
    blind.MainCam = nullptr;
    blind.gameObject().SetActive(true);
    // 0 is neither a factor nor the 0.5 used outside the bands, so no match was chosen.
    EXPECT_FLOAT_EQ(blind.GetComponent<CanvasScaler>()->matchWidthOrHeight, 0.0f);
    EXPECT_TRUE(w.LogContains("no camera to measure"));
}

TEST(ScreenFitTest, BarsMoveOnlyOnScreensTwiceAsTallAsWide) {
    // 2160 / 1080 is exactly 2 and moves the bars; 2159 / 1080 is about 1.999 and leaves them, so
    // the bound itself counts as tall.
    for (auto [height, moves] : {std::pair{2160, true}, std::pair{2159, false}}) {
        TestWorld w;
        Screen::SetSize(1080, height);
        GameObject& top = w.Create("TopBar");
        top.transform().SetLocalPosition(Vector3(0, 100, 0));
        GameObject& bottom = w.Create("BottomBar");
        bottom.transform().SetLocalPosition(Vector3(0, -100, 0));
        GameObject& holder = w.Create("IphoneX");
        holder.SetActive(false);
        auto& fit = holder.AddComponent<IphoneX>();
        // Each list holds a null, one after and one before its object, so the walk must pass over
        // empty entries and still reach the rest.
        fit.objectIphoneup = {&top, nullptr};
        fit.bot = {nullptr, &bottom};
        // On the tall screen the bottom bar and the holder end at this height, the top bar at
        // tungdo2.
        fit.tungdo = -60;
        fit.tungdo2 = 40;
        holder.SetActive(true);
        EXPECT_FLOAT_EQ(top.transform().localPosition().y, moves ? 40.0f : 100.0f) << height;
        EXPECT_FLOAT_EQ(bottom.transform().localPosition().y, moves ? -60.0f : -100.0f) << height;
        EXPECT_FLOAT_EQ(holder.transform().localPosition().y, moves ? -60.0f : 0.0f) << height;
    }
}

TEST(ScreenFitTest, StretchesFollowTheScreenFactorATenthOfASecondIn) {
    struct Case {
        int height;
        float factor;
    };
    for (const Case& c : {Case{1920, 1.0000125f}, Case{2400, 0.80001f}}) {
        TestWorld w;
        ScreenFactor factor(1080.0f, static_cast<float>(c.height));
        EXPECT_NEAR(Done_GameController::heSoTiLeManHinh, c.factor, 1e-5f);
        GameObject& narrow = w.Create("Narrowed");
        narrow.transform().SetLocalScale(Vector3(2, 3, 4));
        narrow.AddComponent<SETOBJECT>();
        GameObject& small = w.Create("Scaled");
        small.transform().SetLocalScale(Vector3(2, 3, 4));
        small.AddComponent<SetScaleByScrean>();
        GameObject& placed = w.Create("Placed");
        placed.transform().SetPosition(Vector3(0, 5, 1));
        // The new x is defaultPosition times the factor, whatever x the object had: at 2400 it is
        // 2 * 0.8 = 1.6.
        placed.AddComponent<SetPositionscreenRatio>().defaultPosition = 2.0f;

        w.Step(3);
        EXPECT_FLOAT_EQ(narrow.transform().localScale().x, 2.0f) << "before 0.1 s";
        w.StepSeconds(0.15);
        const float f = c.factor;
        EXPECT_NEAR(narrow.transform().localScale().x, 2 * f, 1e-4f) << c.height;
        EXPECT_FLOAT_EQ(narrow.transform().localScale().y, 3.0f);
        EXPECT_NEAR(small.transform().localScale().z, 4 * f, 1e-4f);
        EXPECT_NEAR(placed.transform().position().x, 2 * f, 1e-4f);
        EXPECT_FLOAT_EQ(placed.transform().position().y, 5.0f);
        // Once per object life.
        w.StepSeconds(1.0);
        // A second pass would multiply again: at 2400 the width would drop from 1.6 to 1.28.
        EXPECT_NEAR(narrow.transform().localScale().x, 2 * f, 1e-4f);
    }
}
