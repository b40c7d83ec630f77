/*
 * Builds the revive offer from one table of rows under the form's own object, then links the
 * result to the running game. The form receives pointers to the countdown, price, currency icon
 * and video button, so layout comes first and wiring after it. Paying and watching a video go to
 * the form, while refusing goes to the game controller.
 */
#include "scene/screens/SaveMeScene.h"

#include "battle/Done_GameController.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/screens/ScreenLayout.h"
#include "screens/FormSaveMe.h"

using namespace platform;

namespace scene {

void SaveMeScene::Build(World& world, Done_GameController& c) {
    // The form must already exist here; this step only gives it children and never creates it.
    FormSaveMe& saveMe = *c.formSaveMe;
    const Color white = Color::white();
    const Layout s = BuildLayout(world, saveMe.gameObject(), {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.0f, 0.0f, 0.0f, 0.7f)},
        // The coin bar shows over the battle bar's place: the dimmed bar is hidden under it.
        {"BarShade", "", Anchor::Top, 0, -170, 1080, 340, Kind::Picture, "", Color(0.02f, 0.02f, 0.06f, 1.0f)},
        {"SaveMePanel", "", Anchor::Middle, 0, 60, 860, 1100, Kind::Picture, "panel", Color(0.35f, 0.15f, 0.2f)},
        {"SaveMeTitle", "SaveMePanel", Anchor::Top, 0, -100, 760, 120, Kind::Text, "SAVE_ME", white, 84},
        {"DoYouWant", "SaveMePanel", Anchor::Top, 0, -210, 760, 70, Kind::Text, "DoYouWant", white, 44},
        {"txtCountDown", "SaveMePanel", Anchor::Middle, 0, 130, 260, 200, Kind::Label, "", Color(1.0f, 0.85f, 0.3f), 150},
        {"PayButton", "SaveMePanel", Anchor::Middle, 0, -90, 560, 150, Kind::Button, "", Color(0.25f, 0.7f, 0.35f)},
        {"anhgemHoiSinh", "PayButton", Anchor::Middle, -190, 0, 100, 100, Kind::Picture, ""},
        {"GoldHoiSinh", "PayButton", Anchor::Middle, 50, 0, 360, 110, Kind::Label, "", white, 60},
        {"QuangCaoHoiSinh", "SaveMePanel", Anchor::Middle, 0, -265, 560, 140, Kind::Button, "WatchVideo", Color(0.3f, 0.4f, 0.85f), 48},
        {"RefuseButton", "SaveMePanel", Anchor::Bottom, 0, 80, 420, 110, Kind::Button, "noThanks", Color(0.5f, 0.5f, 0.55f), 40},
    });
    // These names must match the table's rows, since a lookup of an unknown name aborts the
    // program. TextOf and ImageOf also need a row of the matching kind.
    saveMe.countDownTime = &s.TextOf("txtCountDown");
    saveMe.GoldHoiSinh = &s.TextOf("GoldHoiSinh");
    saveMe.anhgemHoiSinh = &s.ImageOf("anhgemHoiSinh");
    saveMe.QuangCaoHoiSinh = &s["QuangCaoHoiSinh"];
    // The handlers outlive this call, so they capture these Refs by value and test them on each
    // click.
    Ref<FormSaveMe> offer(&saveMe);
    Ref<Done_GameController> controller(&c);
    s.OnClick("PayButton", [offer] {
        if (offer) offer->Add_turn_by_2k_gold();
    });
    s.OnClick("QuangCaoHoiSinh", [offer] {
        if (offer) offer->OnClickWatchAds();
    });
    s.OnClick("RefuseButton", [controller] {
        if (controller) controller->TuChoiHoiSinh();
    });
}

}  // namespace scene
