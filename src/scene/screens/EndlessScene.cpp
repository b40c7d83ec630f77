/*
 * Builds the endless screen and its result screen and hands their labels and buttons to
 * FormEndless and FormResult. The milestone rows are laid out in a loop, the parts of each are
 * stored in the matching newListGroup entry, and its claim button calls Complete with the same
 * index. The result screen hands over its value labels and adds a marker for the place of the
 * double-coins button, which belongs to FormShowX2Coin.
 */
#include "scene/screens/EndlessScene.h"

#include <string>

#include "battle/Done_GameController.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/screens/ScreenLayout.h"
#include "screens/FormEndless.h"
#include "screens/FormResult.h"
#include "screens/FormShowX2Coin.h"
#include "screens/SetPosition.h"

using namespace platform;

namespace scene {

namespace {

const Color kPanel(0.1f, 0.22f, 0.38f);

// The box each milestone pays, as the reward popup pictures it.
constexpr const char* kBoxSprites[FormEndless::kRows] = {"box blue", "box purple", "box gold", "box red", "box white"};

}  // namespace

// Both formEndless and formResult must exist before the call. formShowX2Coin may be missing, and
// then no place is set for its button.
void EndlessScene::Build(World& world, Done_GameController& c) {
    FormEndless& endless = *c.formEndless;
    const Layout e = BuildLayout(world, endless.gameObject(), {
        {"Backdrop", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "space background blue"},
        {"EndlessPanel", "", Anchor::Middle, 0, 40, 940, 1400, Kind::Picture, "panel", kPanel},
        {"EndlessTitle", "EndlessPanel", Anchor::Top, 0, -90, 800, 120, Kind::Text, "ENDLESS", kGold, 90},
        {"HighWaveCaption", "EndlessPanel", Anchor::Top, -150, -220, 400, 70, Kind::Text, "hightestWave", kWhite, 48},
        {"HighWave", "EndlessPanel", Anchor::Top, 170, -220, 260, 80, Kind::Label, "0", kGold, 64},
        {"Rows", "EndlessPanel", Anchor::Middle, 0, -40, 880, 900, Kind::Panel},
        {"BackButton", "EndlessPanel", Anchor::Bottom, -250, 110, 300, 130, Kind::Button, "Cancel", Color(0.6f, 0.3f, 0.3f), 46},
        {"PlayEndless", "EndlessPanel", Anchor::Bottom, 180, 110, 420, 150, Kind::Button, "startgame", Color(0.25f, 0.7f, 0.35f), 60},
    });
    endless.HighWave = &e.TextOf("HighWave");
    Ref<FormEndless> screen(&endless);
    for (int i = 0; i < FormEndless::kRows; ++i) {
        // The suffix keeps the names of the rows apart under their common parent, and the strings
        // stay alive while the layout rows point into them.
        const std::string n = std::to_string(i);
        const std::string row = "Milestone" + n, green = "Green" + n, panel = "PanelNew" + n, arrow = "arrow" + n,
                          wave = "Wave" + n, box = "Box" + n, tick = "V" + n, claim = "BTN" + n;
        // Rows are 175 apart and 160 high, which leaves a gap of 15; row 4 sits at -90 - 4 * 175 =
        // -790 in the 900 high Rows panel. Box repeats the sprite of PanelNew on the same spot at
        // 0.35 opacity, so a pale box remains when PanelNew is hidden.
        const Layout r = BuildLayout(world, e["Rows"], {
            {row.c_str(), "", Anchor::Top, 0, -90 - 175.0f * static_cast<float>(i), 860, 160, Kind::Picture, "", Color(0, 0, 0, 0.3f)},
            {green.c_str(), row.c_str(), Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.2f, 0.8f, 0.3f, 0.25f)},
            {panel.c_str(), row.c_str(), Anchor::Middle, -320, 0, 160, 140, Kind::Picture, kBoxSprites[i]},
            {arrow.c_str(), row.c_str(), Anchor::Middle, -170, 0, 90, 90, Kind::Picture, "star"},
            {wave.c_str(), row.c_str(), Anchor::Middle, 40, 0, 300, 80, Kind::Label, "", kWhite, 52},
            {box.c_str(), row.c_str(), Anchor::Middle, -320, 0, 160, 140, Kind::Picture, kBoxSprites[i], Color(1, 1, 1, 0.35f)},
            {tick.c_str(), row.c_str(), Anchor::Middle, 300, 0, 110, 110, Kind::Label, "OK", Color(0.4f, 1.0f, 0.5f), 60},
            {claim.c_str(), row.c_str(), Anchor::Middle, 290, 0, 230, 110, Kind::Button, "claim", Color(0.25f, 0.7f, 0.35f), 44},
        });
        // The text keys go in steps of ten: row 0 asks for "wave10" and row 4 for "wave50". One
        // more row needs its own key and its own entry in kBoxSprites.
        r.TextOf(wave).SetText(Localized("wave" + std::to_string(10 * (i + 1))));
        // A reference, so the assignments fill the form's own entry. The same index goes to
        // Complete, so the order of the rows must stay the order of the milestones.
        EachRewardsHighestWaveEndLess& m = endless.newListGroup[i];
        m.BTN = &r[claim];
        m.PanelNew = &r[panel];
        m.V = &r[tick];
        m.arrow = &r.ImageOf(arrow);
        m.Green = &r[green];
        r.OnClick(claim, [screen, i] {
            if (screen) screen->Complete(i);
        });
    }
    Ref<Done_GameController> controller(&c);
    e.OnClick("PlayEndless", [screen] {
        if (screen) screen->Play();
    });
    // The two Refs are tested separately, so the campaign comes back even when the endless form is
    // gone.
    e.OnClick("BackButton", [screen, controller] {
        if (screen) screen->Close();
        if (controller && controller->Campaign) controller->Campaign->SetActive(true);
    });
    // Called only after HighWave and newListGroup are filled in, so that the objects it may
    // refresh are in place.
    endless.UpdateHighWave();

    // The endless result; the double-coins button stands under its coin line in endless mode.
    FormResult& result = *c.formResult;
    const Layout r = BuildLayout(world, result.gameObject(), {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.0f, 0.0f, 0.0f, 0.7f)},
        {"ResultPanel", "", Anchor::Middle, 0, 80, 900, 900, Kind::Picture, "panel", kPanel},
        {"ResultTitle", "ResultPanel", Anchor::Top, 0, -90, 800, 130, Kind::Text, "Result", kGold, 96},
        {"WaveCaption", "ResultPanel", Anchor::Top, -180, -240, 400, 60, Kind::Text, "WavesCleared", kWhite, 44},
        {"ResultWave", "ResultPanel", Anchor::Top, 200, -240, 360, 60, Kind::Label, "", kWhite, 44},
        {"HighWaveCaption", "ResultPanel", Anchor::Top, -180, -320, 400, 60, Kind::Text, "hightestWave", kWhite, 44},
        {"ResultHighWave", "ResultPanel", Anchor::Top, 200, -320, 360, 60, Kind::Label, "", kGold, 44},
        {"TimeCaption", "ResultPanel", Anchor::Top, -180, -400, 400, 60, Kind::Text, "TimeInGame", kWhite, 44},
        {"ResultTime", "ResultPanel", Anchor::Top, 200, -400, 360, 60, Kind::Label, "", kWhite, 44},
        {"CoinLine", "ResultPanel", Anchor::Top, 0, -540, 600, 110, Kind::Picture, "", Color(0, 0, 0, 0.35f)},
        {"CoinIcon", "CoinLine", Anchor::Middle, -220, 0, 90, 90, Kind::Picture, "gold coin"},
        {"ResultCoin", "CoinLine", Anchor::Middle, 40, 0, 380, 100, Kind::Label, "", kGold, 72},
        {"X2ButtonPlace", "ResultPanel", Anchor::Top, 0, -670, 10, 10, Kind::Panel},
    });
    result.ResultWave = &r.TextOf("ResultWave");
    result.ResultHighWave = &r.TextOf("ResultHighWave");
    result.ResultTime = &r.TextOf("ResultTime");
    result.ResultCoin = &r.TextOf("ResultCoin");
    // Gives a SetPosition both the marker and the button that belongs there. The marker lies at
    // -670, below the coin line at -540.
    if (FormShowX2Coin* x2 = c.formShowX2Coin) {
        auto& place = r["X2ButtonPlace"].AddComponent<SetPosition>();
        place.vitri = &r["X2ButtonPlace"];
        place.ObjectNguon = x2->X2ByVideoBtn;
    }
}

}  // namespace scene
