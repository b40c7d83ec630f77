/*
 * Creates the objects shown when a campaign level ends and hands them to the five forms that
 * control them. For each form, a layout table becomes named children, and pointers to these fill
 * the form's fields; clicks go back to the components through checked references. The banner and
 * the victory title get animated figures from the same two helpers, tied to their controlling
 * components by animation and event names. The double-coins button belongs to the offer form but
 * is also used by the victory screen, so the victory marker is wired only after the offer has been
 * built.
 */
#include "scene/screens/CampaignResultScene.h"

#include <memory>
#include <string>

#include "battle/Done_GameController.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/FormGiftBoxOnVictory.h"
#include "scene/screens/ScreenLayout.h"
#include "screens/FormDefeat.h"
#include "screens/FormRate5Star.h"
#include "screens/FormShowX2Coin.h"
#include "screens/FormWinCampaign.h"
#include "screens/SetImageAfterVictory.h"
#include "screens/SetPosition.h"
#include "screens/ShowVictoryStep1.h"
#include "screens/controlVictory.h"
#include "services/FormAchievementGoogle.h"

using namespace platform;

namespace scene {

namespace {

const Color kPanel(0.12f, 0.18f, 0.42f);

// The banner's entrance: the particles burst at "burst", and at "loop" the idle takes over.
std::shared_ptr<const SkeletonData> BannerSkeleton(const std::string& name, const std::string& sprite, Vector2 size) {
    // The data is filled in while still mutable and then returned as shared const, so its users
    // can read it but not change it.
    auto data = std::make_shared<SkeletonData>();
    data->name = name;
    data->sprite = sprite;
    data->size = size;
    // The animation and event names are repeated as plain strings where the banner and title are
    // set up, so they must be changed together. The "loop" event comes at 0.95 of an entrance
    // lasting 1.0, just before its end. The idle raises no events.
    data->animations = {
        {"victory_in", 1.0f, {{"burst", 0.35f}, {"loop", 0.95f}}, AnimationPose::Idle},
        {"victory_idle", 1.2f, {}, AnimationPose::Idle},
    };
    data->bones = {{"root", "", Vector2()}};
    return data;
}

SkeletonGraphic& Figure(GameObject& o, std::shared_ptr<const SkeletonData> data) {
    auto& g = o.AddComponent<SkeletonGraphic>();
    g.skeletonData = std::move(data);
    // Matches the figure to its layout box: at 100 pixels per unit the title's 8.0 by 1.3 becomes
    // 800 by 130, exactly the size of the WinTitle row, and the banner's 8.0 by 3.0 becomes 800 by
    // 300, inside its 900 by 340 row.
    g.pixelsPerUnit = 100.0f;
    // Drawn by itself rather than by the canvas: below the canvas, so the texts stay on top.
    g.sortingOrder = -1;
    return g;
}

}  // namespace

// The banner, victory, defeat, offer and rating forms must already be set on the controller, as
// they are dereferenced directly. The rank overlay is the exception: it is searched for under
// canvas only when its field is still empty, and the field is left alone if canvas has no child of
// that name. Nothing else here uses canvas.
void CampaignResultScene::Build(World& world, Done_GameController& c, GameObject& canvas) {
    // The world-rank overlay the result screens place.
    if (!c.formAchievementGoogle)
        if (Transform* rank = canvas.transform().Find("FormAchievementGoogle"))
            c.formAchievementGoogle = rank->gameObject().GetComponent<FormAchievementGoogle>();

    // The banner over the last moments of the level.
    ShowVictoryStep1& banner = *c.showVictoryStep1;
    // The glow comes after the text, so it is drawn over it. It starts inactive and is handed to
    // the form.
    const Layout v = BuildLayout(world, banner.gameObject(), {
        {"Banner", "", Anchor::Middle, 0, 300, 900, 340, Kind::Panel},
        {"BannerText", "", Anchor::Middle, 0, 300, 900, 340, Kind::Text, "Victory", kGold, 140},
        {"Partical", "", Anchor::Middle, 0, 300, 1000, 500, Kind::Picture, "particle glow gold", Color(1, 0.9f, 0.4f, 0.6f), 48, false},
    });
    banner.Partical = &v["Partical"];
    // These are the two event names from BannerSkeleton, in the order in which the entrance raises
    // them.
    banner.event1 = {"burst", "loop"};
    banner.idle = {"victory_in", "victory_idle"};
    banner.skeletonGraphic = &Figure(v["Banner"], BannerSkeleton("victory_banner", "banner panel red", Vector2(8.0f, 3.0f)));

    // The victory screen.
    FormWinCampaign& win = *c.formWinCampaign;
    // Offsets of Anchor::Top rows count down from the panel's top edge. WinPanel is 1160 tall and
    // centred at 80, so its top is at 660 and CoinLine, at -700, ends up at -40 on the screen. The
    // double-coins layout below relies on these results, so moving the panel or the coin line
    // means changing its numbers too.
    const Layout w = BuildLayout(world, win.gameObject(), {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.0f, 0.0f, 0.0f, 0.7f)},
        {"WinPanel", "", Anchor::Middle, 0, 80, 900, 1160, Kind::Picture, "panel", kPanel},
        {"WinTitle", "WinPanel", Anchor::Top, 0, -90, 800, 130, Kind::Panel},
        // A sibling drawn after the title's figure, so the figure stays behind it.
        {"WinTitleText", "WinPanel", Anchor::Top, 0, -90, 800, 130, Kind::Text, "Victory", kGold, 96},
        {"ScoreCaption", "WinPanel", Anchor::Top, -180, -230, 400, 60, Kind::Text, "Score", kWhite, 44},
        {"scoreWin", "WinPanel", Anchor::Top, 200, -230, 360, 60, Kind::Label, "", kWhite, 44},
        {"TimeCaption", "WinPanel", Anchor::Top, -180, -310, 400, 60, Kind::Text, "TimeInGame", kWhite, 44},
        {"timeTotal", "WinPanel", Anchor::Top, 200, -310, 360, 60, Kind::Label, "", kWhite, 44},
        {"BonusCaption", "WinPanel", Anchor::Top, -180, -390, 400, 60, Kind::Text, "BonusInGame", kWhite, 44},
        {"bonus_victory", "WinPanel", Anchor::Top, 200, -390, 360, 60, Kind::Label, "", kGold, 44},
        {"high_score", "WinPanel", Anchor::Top, 0, -470, 760, 60, Kind::Label, "", kWhite, 40},
        {"total_victory", "WinPanel", Anchor::Top, 0, -570, 760, 110, Kind::Label, "", kGold, 90},
        {"CoinLine", "WinPanel", Anchor::Top, 0, -700, 600, 110, Kind::Picture, "", Color(0, 0, 0, 0.35f)},
        {"CoinIcon", "CoinLine", Anchor::Middle, -220, 0, 90, 90, Kind::Picture, "gold coin"},
        {"txtCoin", "CoinLine", Anchor::Middle, 40, 0, 380, 100, Kind::Label, "", kGold, 72},
        {"chickenThighs", "WinPanel", Anchor::Top, -360, -90, 120, 120, Kind::Picture, "drumstick", kWhite, 48, false},
        {"objGiftBox", "WinPanel", Anchor::Bottom, 300, 150, 170, 170, Kind::Button, "", Color(0.8f, 0.35f, 0.6f)},
        {"GiftBoxIcon", "objGiftBox", Anchor::Middle, 0, 10, 130, 130, Kind::Picture, "gift box red"},
        {"TextWordRank", "WinPanel", Anchor::Bottom, -200, 200, 10, 10, Kind::Panel},
        {"btnWorldRank", "WinPanel", Anchor::Bottom, -200, 100, 10, 10, Kind::Panel},
        {"X2ButtonPlace", "WinPanel", Anchor::Top, 0, -830, 10, 10, Kind::Panel},
    });
    win.scoreWin = &w.TextOf("scoreWin");
    win.timeTotal = &w.TextOf("timeTotal");
    win.bonus_victory = &w.TextOf("bonus_victory");
    win.high_score = &w.TextOf("high_score");
    win.total_victory = &w.TextOf("total_victory");
    win.txtCoin = &w.TextOf("txtCoin");
    win.chickenThighs = &w["chickenThighs"];
    win.objGiftBox = &w["objGiftBox"];
    win.TextWordRank = &w["TextWordRank"].transform();
    win.btnWorldRank = &w["btnWorldRank"].transform();
    // The box is the victory gift box: the screen runs its pacing check at each opening, and
    // its button asks for the box's video.
    auto& box = w["objGiftBox"].AddComponent<FormGiftBoxOnVictory>();
    win.giftBox = &box;
    // The handler keeps a checked reference rather than the plain pointer given to the form, so a
    // tap does nothing once the component is gone.
    Ref<FormGiftBoxOnVictory> boxRef(&box);
    w.OnClick("objGiftBox", [boxRef] {
        if (boxRef) boxRef->ShowVideoAds();
    });
    // The title loops once its entrance has played; the drumstick passes its picture on.
    auto& title = w["WinTitle"];
    Figure(title, BannerSkeleton("victory_title", "title panel red", Vector2(8.0f, 1.3f)));
    // The banner form is handed its figure through a field, but this component gets only names and
    // sits on the same object as the figure. It is told of "loop" alone, so the "burst" event in
    // the shared data has no use here.
    auto& loop = title.AddComponent<controlVictory>();
    loop.event1 = "loop";
    loop.idle = {"victory_in", "victory_idle"};
    w["chickenThighs"].AddComponent<SetImageAfterVictory>();

    // The defeat screen.
    FormDefeat& defeat = *c.formDefeat;
    // The captions beside the three values are empty labels passed to the form as the DF_ fields,
    // unlike the victory screen, whose captions have their text entries in the table. Captions and
    // values pair up by their y: DF_Coin_title stands on the -400 line with txtTotalTime.
    const Layout d = BuildLayout(world, defeat.gameObject(), {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.0f, 0.0f, 0.0f, 0.7f)},
        {"DefeatPanel", "", Anchor::Middle, 0, 80, 900, 1000, Kind::Picture, "panel", Color(0.35f, 0.12f, 0.16f)},
        {"DefeatTitle", "DefeatPanel", Anchor::Top, 0, -90, 800, 130, Kind::Text, "Defeat", Color(1, 0.5f, 0.45f), 96},
        {"DF_Score_Title", "DefeatPanel", Anchor::Top, -180, -240, 400, 60, Kind::Label, "", kWhite, 44},
        {"_endScoreText", "DefeatPanel", Anchor::Top, 200, -240, 360, 60, Kind::Label, "", kWhite, 44},
        {"DF_High_Score_Title", "DefeatPanel", Anchor::Top, -180, -320, 400, 60, Kind::Label, "", kWhite, 44},
        {"txtHighScore", "DefeatPanel", Anchor::Top, 200, -320, 360, 60, Kind::Label, "", kWhite, 44},
        {"DF_Coin_title", "DefeatPanel", Anchor::Top, -180, -400, 400, 60, Kind::Label, "", kWhite, 44},
        {"txtTotalTime", "DefeatPanel", Anchor::Top, 200, -400, 360, 60, Kind::Label, "", kWhite, 44},
        {"total_defeat", "DefeatPanel", Anchor::Top, 0, -520, 760, 110, Kind::Label, "", kGold, 90},
        {"TextWordRank", "DefeatPanel", Anchor::Bottom, -200, 280, 10, 10, Kind::Panel},
        {"btnWorldRank", "DefeatPanel", Anchor::Bottom, -200, 180, 10, 10, Kind::Panel},
    });
    defeat._endScoreText = &d.TextOf("_endScoreText");
    defeat.txtHighScore = &d.TextOf("txtHighScore");
    defeat.txtTotalTime = &d.TextOf("txtTotalTime");
    defeat.total_defeat = &d.TextOf("total_defeat");
    defeat.DF_Score_Title = &d.TextOf("DF_Score_Title");
    defeat.DF_High_Score_Title = &d.TextOf("DF_High_Score_Title");
    defeat.DF_Coin_title = &d.TextOf("DF_Coin_title");
    defeat.TextWordRank = &d["TextWordRank"].transform();
    defeat.btnWorldRank = &d["btnWorldRank"].transform();

    // The double-coins offer: its button under the coin line, the badge and its three places
    // (the campaign, boss and endless coin lines).
    FormShowX2Coin& x2 = *c.formShowX2Coin;
    // These positions are measured from the screen's centre and repeat results of other layouts.
    // X2Place0 at -40 is the height of the campaign coin line. X2Place1 at 150 is that of the boss
    // one: the boss panel's top is at 80 + 450 = 530, less 380. The button's -170 equals the
    // campaign marker's 660 - 830. Both buttons and the badge start inactive.
    const Layout o = BuildLayout(world, x2.gameObject(), {
        {"X2ByVideoBtn", "", Anchor::Middle, 0, -170, 560, 130, Kind::Button, "x2Reward", kGreen, 48, false},
        {"addCointUpTo", "", Anchor::Middle, 0, -560, 560, 120, Kind::Button, "WatchVideo", Color(0.3f, 0.4f, 0.85f), 44, false},
        {"X2Place0", "", Anchor::Middle, 300, -40, 10, 10, Kind::Panel},
        {"X2Place1", "", Anchor::Middle, 300, 150, 10, 10, Kind::Panel},
        {"X2Place2", "", Anchor::Middle, 300, -10, 10, 10, Kind::Panel},
        {"X2", "", Anchor::Middle, 300, -40, 120, 90, Kind::Label, "x2", Color(1, 0.4f, 0.3f), 72, false},
    });
    x2.X2ByVideoBtn = &o["X2ByVideoBtn"];
    x2.addCointUpTo = &o["addCointUpTo"];
    x2.X2 = &o["X2"];
    // The index picks the screen, so the rows X2Place0 to X2Place2 must keep the order campaign,
    // boss, endless.
    for (int i = 0; i < 3; ++i) x2.X2Position[i] = &o["X2Place" + std::to_string(i)].transform();
    // Each coin screen brings the offer's button under its coin line.
    auto& place = w["X2ButtonPlace"].AddComponent<SetPosition>();
    place.vitri = &w["X2ButtonPlace"];
    // This has to follow the assignment of X2ByVideoBtn above, because the pointer is copied here;
    // that is why the marker is wired so far from the rest of the victory screen.
    place.ObjectNguon = x2.X2ByVideoBtn;

    // The rating prompt: five grey stars under five lit ones, one button per star count.
    FormRate5Star& rate = *c.formRate5Star;
    // The two star parents share the same place and size. The yellow one is listed second, so its
    // stars are drawn over the grey ones.
    const Layout r = BuildLayout(world, rate.gameObject(), {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.0f, 0.0f, 0.0f, 0.7f)},
        {"RatePanel", "", Anchor::Middle, 0, 0, 880, 700, Kind::Picture, "panel", kPanel},
        {"RateTitle", "RatePanel", Anchor::Top, 0, -80, 780, 100, Kind::Text, "TitleRate", kGold, 72},
        {"RateInfo", "RatePanel", Anchor::Top, 0, -190, 780, 90, Kind::Text, "Rate5starInfo", kWhite, 40},
        {"WhiteStarParent", "RatePanel", Anchor::Middle, 0, -20, 800, 150, Kind::Panel},
        {"YellowStarParent", "RatePanel", Anchor::Middle, 0, -20, 800, 150, Kind::Panel},
        {"RateClose", "RatePanel", Anchor::Bottom, 0, 80, 360, 110, Kind::Button, "Late", Color(0.5f, 0.5f, 0.55f), 44},
    });
    rate.WhiteStarParent = &r["WhiteStarParent"];
    rate.YellowStarParent = &r["YellowStarParent"];
    Ref<FormRate5Star> rateRef(&rate);
    for (int s = 0; s < 5; ++s) {
        const std::string n = std::to_string(s);
        // Centres the five stars with 160 between them: s = 0 gives -320, s = 2 gives 0 and s = 4
        // gives 320. At 130 wide they span 770, which fits the parents' 800.
        const float x = -320.0f + 160.0f * static_cast<float>(s);
        const std::string grey = "GreyStar" + n, lit = "Star" + n;
        // The grey star is the button and reports s + 1, so the first star gives a rating of 1 and
        // the last a rating of 5. Both captures are copies, since the handler outlives this pass
        // of the loop.
        BuildLayout(world, r["WhiteStarParent"], {{grey.c_str(), "", Anchor::Middle, x, 0, 130, 130, Kind::Button, "", Color(0.45f, 0.45f, 0.5f)}})
            .OnClick(grey, [rateRef, s] {
                if (rateRef) rateRef->AgreeRate5Star(s + 1);
            });
        // The lit star is only a picture and starts inactive, so the prompt is built with no star
        // lit.
        BuildLayout(world, r["YellowStarParent"], {{lit.c_str(), "", Anchor::Middle, x, 0, 130, 130, Kind::Picture, "star", kWhite, 48, false}});
        // In a button row the text column holds the caption, not a picture name as in a picture
        // row. The star shape is therefore set on the button's Image afterwards.
        r["WhiteStarParent"].transform().Find(grey)->gameObject().GetComponent<Image>()->sprite = "star";
    }
    r.OnClick("RateClose", [rateRef] {
        if (rateRef) rateRef->Close();
    });
}

}  // namespace scene
