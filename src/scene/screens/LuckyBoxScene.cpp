/*
 * Builds the lucky-box screen: a row per box kind, a shared contents panel and the button on the
 * home screen that opens it. The box kind is the common index for the OpenLuckyBox list, the
 * titles, the form's button lists and the video rewards, so their order must agree. Build makes
 * the rows first, then the contents panel, and only then connects the info buttons, which need
 * both. The form is refreshed last, when its lists are complete.
 */
#include "scene/screens/LuckyBoxScene.h"

#include <string>
#include <vector>

#include "battle/Done_GameController.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "progression/FormLuckyBox.h"
#include "progression/OpenLuckyBox.h"
#include "progression/ShowInfoBox.h"
#include "platform/ui/RectTransform.h"
#include "scene/screens/ScreenLayout.h"
#include "services/Dorv_Interface.h"
#include "screens/FormMenuHome.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace scene {

namespace {

const Color kRowBack(0.08f, 0.1f, 0.22f, 0.9f);
const Color kBlue(0.3f, 0.55f, 0.85f);
const Color kPurple(0.55f, 0.3f, 0.8f);
const Color kOrange(0.8f, 0.45f, 0.2f);
const Color kDim(0.0f, 0.0f, 0.0f, 0.88f);

// The title and the rows start below the coin bar, which moves down on 2:1 and taller screens.
constexpr float kFirstRow = -355.0f;
// Rows are 230 high, so a pitch of 250 leaves a gap of 20. Kind 0 sits at -355 and kind 4 at -355
// - 4 * 250 = -1355.
constexpr float kRowPitch = 250.0f;
// Indexed by kind and used for both the rows and the titles of the contents panel.
constexpr const char* kTitles[FormLuckyBox::kKinds] = {"CountNormalBox", "CountEpicBox", "SuperRareBox", "MysticBox",
                                                       "UniqueBox"};

// One box kind's row on its 1000 x 230 template. The gem button's child 1 is its price part.
Layout BoxRow(World& world, FormLuckyBox& form, GameObject& screen, int kind) {
    // The same digit makes the row's object name and its picture name: kind 2 gives "Box2" and
    // "LuckyBox2".
    const std::string k = std::to_string(kind);
    GameObject& row = world.CreateObject("Box" + k, &screen.transform());
    BuildLayout(world, screen, {
        {row.name().c_str(), "", Anchor::Top, 0, kFirstRow - kind * kRowPitch, 1000, 230, Kind::Picture, "panel",
         kRowBack},
    });
    // The picture name is a temporary string whose c_str() is valid only until this statement
    // ends, so the table has to stay inside the call.
    const Layout s = BuildLayout(world, row, {
        {"Picture", "", Anchor::Middle, -380, 10, 190, 190, Kind::Picture, ("LuckyBox" + k).c_str()},
        {"Title", "", Anchor::Middle, -110, 60, 340, 60, Kind::Text, kTitles[kind], kGold, 40},
        // In the video button's place: the gem button stays in view beside it while boxes are owned.
        {"Free", "", Anchor::Middle, 360, -40, 240, 100, Kind::Button, "OpenLuckyBox", kGreen, 34, false},
        {"Count", "Free", Anchor::Middle, 95, 55, 80, 44, Kind::Label, "", kWhite, 34},
        {"Gem", "", Anchor::Middle, 100, -40, 260, 100, Kind::Button, "", kPurple, 36},
        {"GemIcon", "Gem", Anchor::Middle, -80, 0, 60, 60, Kind::Picture, "gem"},
        {"Price", "Gem", Anchor::Middle, 30, 0, 150, 60, Kind::Label, "", kWhite, 40},
        {"Video", "", Anchor::Middle, 360, -40, 240, 100, Kind::Button, "", kBlue, 36},
        {"VideoIcon", "Video", Anchor::Middle, -70, 0, 60, 60, Kind::Picture, "video"},
        {"Videos", "Video", Anchor::Middle, 30, 0, 150, 60, Kind::Label, "", kWhite, 40},
        {"Info", "", Anchor::Middle, -110, -40, 120, 80, Kind::Button, "i", kOrange, 40},
    });
    // The form must already hold a box at this index; the loop in Build stops at the end of that
    // list.
    OpenLuckyBox& box = *form.LuckyBox[static_cast<size_t>(kind)];
    box.PriceGem = &s.TextOf("Price");
    box.CountDownVideo = &s.TextOf("Videos");
    // The four lists are filled by appending, so an entry's index equals its kind only because the
    // rows are built in order from kind 0.
    form.Free.push_back(&s["Free"]);
    form.SL.push_back(&s.TextOf("Count"));
    form.PaidByGem.push_back(&s["Gem"]);
    form.VideoBox.push_back(&s["Video"]);
    // The handlers hold a plain reference to the box, not a Ref, so the box has to live as long as
    // these buttons can be tapped.
    s.OnClick("Free", [&box] { box.KiemTraSLBox(); });
    s.OnClick("Gem", [&box] { box.OpenLuckyCountNormalBox(); });
    // The reward number tells the kinds apart: kind 2 asks for kFirstVideoReward + 2. Without a
    // current Dorv_Interface the tap does nothing.
    s.OnClick("Video", [kind] {
        if (Dorv_Interface* facade = Dorv_Interface::Current)
            facade->ShowVideoAd(OpenLuckyBox::kFirstVideoReward + kind, facade->RewardCallback());
    });
    // The layout is handed back because the info button is still unconnected: the panel it opens
    // is built after the rows.
    return s;
}

// The contents panel: a title per kind and 21 prize cells, three to a line.
ShowInfoBox& Contents(World& world, Done_GameController& c, FormLuckyBox& form, GameObject& screen) {
    // The panel is built once for all kinds and starts hidden. Titles and cells go into separate
    // groups so that each can be reached by child index.
    const Layout s = BuildLayout(world, screen, {
        {"Contents", "", Anchor::Middle, 0, 80, 1000, 1300, Kind::Picture, "panel", Color(0.1f, 0.12f, 0.3f, 0.97f),
         48, false},
        {"Titles", "Contents", Anchor::Fill, 0, 0, 0, 0, Kind::Panel},
        {"AllGroup", "Contents", Anchor::Middle, 0, -10, 940, 1070, Kind::Panel},
        {"CloseContents", "Contents", Anchor::Bottom, 0, 20, 340, 90, Kind::Button, "close", kOrange, 44},
    });
    // Titles are created in kind order and nothing else is put under their group, which lets the
    // loop further down fetch them with GetChild(kind).
    for (int kind = 0; kind < FormLuckyBox::kKinds; ++kind) {
        GameObject& title = world.CreateObject(std::string("Title") + std::to_string(kind), &s["Titles"].transform());
        BuildLayout(world, s["Titles"], {
            {title.name().c_str(), "", Anchor::Top, 0, -60, 800, 70, Kind::Text, kTitles[kind], kGold, 52},
        });
    }
    GameObject& group = s["AllGroup"];
    // The count must match the 21 rows of a prize table, as a cell's index stands for a row index.
    for (int i = 0; i < 21; ++i) {
        GameObject& cell = world.CreateObject("Prize" + std::to_string(i), &group.transform());
        RectTransform& r = RectTransform::Of(cell);
        r.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        r.SetSizeDelta({300.0f, 145.0f});
        r.SetAnchoredPosition({-310.0f + 310.0f * static_cast<float>(i % 3), -75.0f - 150.0f * static_cast<float>(i / 3)});
        // The two texts share the Labels panel while the picture stays outside it, so the texts
        // can be switched as one without the picture.
        BuildLayout(world, cell, {
            {"Labels", "", Anchor::Fill, 0, 0, 0, 0, Kind::Panel},
            {"Picture", "", Anchor::Middle, -80, 0, 110, 110, Kind::Picture, ""},
            {"Percent", "Labels", Anchor::Middle, 70, 25, 150, 50, Kind::Label, "", kWhite, 36},
            {"Amount", "Labels", Anchor::Middle, 70, -25, 150, 50, Kind::Label, "", kGold, 34},
        });
    }
    auto& info = s["Contents"].AddComponent<ShowInfoBox>();
    info.controller = &c;
    info.panel = &s["Contents"];
    info.AllGroup = &group;
    for (int kind = 0; kind < FormLuckyBox::kKinds; ++kind)
        info.Title.push_back(&s["Titles"].transform().GetChild(kind)->gameObject());
    info.openLuckies = form.LuckyBox;
    // Called after the panel, group, titles and boxes are assigned, so that Bind finds them set.
    info.Bind();
    s.OnClick("CloseContents", [&info] { info.Close(); });
    return info;
}

}  // namespace

// The form's LuckyBox list has to be filled beforehand, since rows are made only for boxes that
// are in it.
void LuckyBoxScene::Build(World& world, Done_GameController& c, FormLuckyBox& form) {
    GameObject& screen = form.gameObject();
    const Layout s = BuildLayout(world, screen, {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim},
        {"Title", "", Anchor::Top, 0, -190, 800, 70, Kind::Text, "LuckyBoxTitle", kWhite, 56},
    });
    form.controller = &c;
    std::vector<Layout> rows;
    // Limited by the number of kinds and by the boxes the form really has: with 3 boxes it builds
    // rows 0 to 2.
    for (int kind = 0; kind < FormLuckyBox::kKinds && kind < static_cast<int>(form.LuckyBox.size()); ++kind)
        rows.push_back(BoxRow(world, form, screen, kind));
    // Above the banner ad at the bottom.
    const Layout close = BuildLayout(world, screen, {
        {"CloseLuckyBox", "", Anchor::Bottom, 0, 230, 420, 100, Kind::Button, "close", kOrange, 48},
    });
    close.OnClick("CloseLuckyBox", [&form] { form.Close(); });
    // Drawn over the rows and the close button.
    ShowInfoBox& contents = Contents(world, c, form, screen);
    // Uses the number of rows built, so no click is attached for a kind that has no row. The kind
    // is captured by value because the loop variable changes.
    for (size_t kind = 0; kind < rows.size(); ++kind)
        rows[kind].OnClick("Info", [&contents, kind] { contents.Show(static_cast<int>(kind)); });
    // Both refreshes follow the row building, which filled the button and label lists of the form.
    form.UpdateLuckyBox();
    form.UpdateVideoBox();
}

// Kept apart from Build because it works on the home form and reaches the lucky-box form through
// UIcontrol. If either form is missing, no button is made.
void LuckyBoxScene::BuildHomeButton(World& world, Done_GameController& c) {
    FormLuckyBox* form = c.UIcontrol ? c.UIcontrol->formLuckyBox.get() : nullptr;
    if (!c.formMenuHome || !form) return;
    const Layout h = BuildLayout(world, c.formMenuHome->gameObject(), {
        {"LuckyBoxButton", "", Anchor::Top, 430, -445, 150, 150, Kind::Button, "", Color(0.55f, 0.3f, 0.7f)},
        {"LuckyBoxIcon", "LuckyBoxButton", Anchor::Middle, 0, 0, 140, 60, Kind::Label, "BOX", kWhite, 30},
    });
    // The button belongs to the home screen and not to the form it opens, so the handler keeps a
    // Ref and tests it before each use.
    Ref<FormLuckyBox> screen(form);
    h.OnClick("LuckyBoxButton", [screen] {
        if (screen) screen->Open();
    });
}

}  // namespace scene
