/*
 * Builds the four screens of the daily challenge and fills in the fields their forms work with.
 * Build first writes the reward tables into FormDailyChalenger, then lays out that screen, the
 * fighter choice, the victory and the defeat, storing pointers to labels, pictures and buttons in
 * each form. The last three forms point back to the same FormDailyChalenger, so they share one set
 * of tables. Clicks go through handlers that hold a Ref to their form: the daily screen starts a
 * free or a paid run, and both end screens go through FormVictoryDaillyChallenger::StartNextStage.
 */
#include "scene/screens/DailyScene.h"

#include <memory>
#include <string>

#include "battle/Done_GameController.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/screens/ScreenLayout.h"
#include "screens/FormAllButon.h"
#include "screens/FormChosenFighterDailyChallenger.h"
#include "screens/FormDailyChalenger.h"
#include "screens/FormDefeatDailyChallenger.h"
#include "screens/FormVictoryDaillyChallenger.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace scene {

namespace {

const Color kPanel(0.3f, 0.1f, 0.14f);

constexpr int kLevels = 61;  // "level_name" 0 to 60
constexpr int kFighters = 7;

// The rewards of a run by campaign progress: the free run's, doubled and quadrupled by stage.
struct RewardCurve {
    // Coins grow by a fixed amount with each level, while gems and cards grow by one for every
    // gemEvery or cardEvery levels.
    int coinBase, coinPerLevel, gemBase, gemEvery, cardBase, cardEvery;
};
// With these numbers the free run at level 60 pays 1000 + 60 * 100 = 7000 coins, 2 + 60 / 10 = 8
// gems and 1 + 60 / 15 = 5 cards; the x4 tables hold 28000, 32 and 20 there.
constexpr RewardCurve kFree{1000, 100, 2, 10, 1, 15};

// Returns one reward per level, indexed from 0 to 60. A positive every selects steps by integer
// division, and perLevel is then ignored; an every of 0 selects linear growth, which also avoids
// dividing by zero. The factor times covers the base as well as the growth: gems at level 29 with
// times 2 give 2 * (2 + 29 / 10) = 8.
std::vector<int> Curve(int base, int perLevel, int every, int times) {
    std::vector<int> list(kLevels);
    for (int level = 0; level < kLevels; ++level)
        list[level] = times * (base + (every > 0 ? level / every : level * perLevel));
    return list;
}

// The card reveal: the card turns over once.
std::shared_ptr<const SkeletonData> CardReveal() {
    auto data = std::make_shared<SkeletonData>();
    data->name = "card_reveal";
    data->sprite = "card glow gold";
    data->size = Vector2(3.0f, 4.0f);
    // The name "reveal" must match the startingAnimation that Build gives the SkeletonGraphic on
    // animationCard.
    data->animations = {{"reveal", 2.1f, {}, AnimationPose::Idle}};
    data->bones = {{"root", "", Vector2()}};
    return data;
}

// Indexed by fighter, since Build copies entry k to sprCardTransform[k]. With fewer than seven
// names the last entries would be null pointers.
constexpr const char* kCardSprites[kFighters] = {"card red",    "card blue",  "card green", "card gold",
                                                 "card purple", "card white", "card orange"};

// The three reward lines of a panel: coins, gems and cards.
void RewardLines(World& world, GameObject& panel, float y) {
    // The Layout is not handed back, so callers fetch the three labels with TextIn, searching the
    // panel they passed in. The names repeat in each reward panel, and renaming a txt label here
    // means changing the TextIn calls too, or they return null.
    BuildLayout(world, panel, {
        {"CoinIcon", "", Anchor::Middle, -300, y, 90, 90, Kind::Picture, "gold coin"},
        {"txtCoin", "", Anchor::Middle, -150, y, 200, 80, Kind::Label, "", kGold, 52},
        {"GemIcon", "", Anchor::Middle, -20, y, 80, 80, Kind::Picture, "gem"},
        {"txtGem", "", Anchor::Middle, 100, y, 160, 80, Kind::Label, "", Color(0.6f, 0.9f, 1.0f), 52},
        {"CardIcon", "", Anchor::Middle, 220, y, 70, 90, Kind::Picture, "card gold"},
        {"txtCard", "", Anchor::Middle, 320, y, 120, 80, Kind::Label, "", kWhite, 52},
    });
}

// Null when the panel has no child of that name or the child carries no Text, so a misspelt name
// ends up as an empty pointer in the form.
Text* TextIn(GameObject& panel, const char* name) {
    Transform* t = panel.transform().Find(name);
    return t ? t->gameObject().GetComponent<Text>() : nullptr;
}

}  // namespace

// The daily, victory and defeat forms, the UIcontroler and its fighter choice must exist before
// the call, as they are dereferenced without a test. The daily screen comes first because the
// three forms after it keep its address.
void DailyScene::Build(World& world, Done_GameController& c) {
    FormDailyChalenger& daily = *c.formDailyChalenger;
    // Coins pass 0 for every and so grow by level; gems and cards pass 0 for perLevel and grow in
    // steps. The x2 and x4 tables are the free one times 2 and 4, for instance 1500, 3000 and 6000
    // coins at level 5.
    daily.cointFree = Curve(kFree.coinBase, kFree.coinPerLevel, 0, 1);
    daily.cointX2 = Curve(kFree.coinBase, kFree.coinPerLevel, 0, 2);
    daily.cointX4 = Curve(kFree.coinBase, kFree.coinPerLevel, 0, 4);
    daily.gemFree = Curve(kFree.gemBase, 0, kFree.gemEvery, 1);
    daily.gemX2 = Curve(kFree.gemBase, 0, kFree.gemEvery, 2);
    daily.gemX4 = Curve(kFree.gemBase, 0, kFree.gemEvery, 4);
    daily.cardFree = Curve(kFree.cardBase, 0, kFree.cardEvery, 1);
    daily.cardX2 = Curve(kFree.cardBase, 0, kFree.cardEvery, 2);
    daily.cardX4 = Curve(kFree.cardBase, 0, kFree.cardEvery, 4);

    // A row's second column names its parent, which stands earlier in the list. The four
    // descriptions share one position, as do the three play buttons; the form receives each group
    // as an array so that it can pick the one for the current stage.
    const Layout d = BuildLayout(world, daily.gameObject(), {
        {"Backdrop", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "space background red"},
        {"DailyTitle", "", Anchor::Top, 0, -240, 900, 120, Kind::Text, "DailyRaidBoss", kGold, 84},
        // Below the coin bar, which moves down on 2:1 and taller screens.
        {"BackButton", "", Anchor::Top, -430, -220, 150, 110, Kind::Button, "", Color(0.8f, 0.3f, 0.3f)},
        {"BackArrow", "BackButton", Anchor::Middle, 0, 0, 120, 90, Kind::Label, "<", kWhite, 70},
        // Clear of the title on a 9:16 screen.
        {"BossPicture", "", Anchor::Middle, 0, 360, 560, 560, Kind::Picture, "boss red"},
        {"description0", "", Anchor::Middle, 0, 20, 900, 90, Kind::Text, "BeatBoss", kWhite, 44, false},
        {"description1", "", Anchor::Middle, 0, 20, 900, 90, Kind::Text, "ThisTimeYouWillGetX2", kWhite, 44, false},
        {"description2", "", Anchor::Middle, 0, 20, 900, 90, Kind::Text, "ThisTimeYouWillGetX4", kWhite, 44, false},
        {"description3", "", Anchor::Middle, 0, 20, 900, 90, Kind::Text, "ComeBacktomorrow", kWhite, 52, false},
        {"playVsBoss", "", Anchor::Middle, 0, -330, 900, 520, Kind::Picture, "panel", kPanel, 48, false},
        {"RewardTitle", "playVsBoss", Anchor::Top, 0, -60, 800, 70, Kind::Text, "Reward", kGold, 48},
        {"Rewards", "playVsBoss", Anchor::Middle, 0, 60, 900, 120, Kind::Panel},
        {"Marks", "playVsBoss", Anchor::Middle, 0, -40, 900, 80, Kind::Panel},
        {"buttonsPlay0", "playVsBoss", Anchor::Bottom, 0, 100, 460, 150, Kind::Button, "startgame", kGreen, 60, false},
        {"buttonsPlay1", "playVsBoss", Anchor::Bottom, 0, 100, 460, 150, Kind::Button, "Playagain2", Color(0.3f, 0.4f, 0.85f), 52, false},
        {"buttonsPlay2", "playVsBoss", Anchor::Bottom, 0, 100, 460, 150, Kind::Button, "Playagain4", Color(0.6f, 0.3f, 0.8f), 52, false},
    });
    RewardLines(world, d["Rewards"], 0);
    daily.txtCoin = TextIn(d["Rewards"], "txtCoin");
    daily.txtGem = TextIn(d["Rewards"], "txtGem");
    daily.txtCard = TextIn(d["Rewards"], "txtCard");
    daily.playVsBoss = &d["playVsBoss"];
    for (int s = 0; s < 4; ++s) daily.description[s] = &d.TextOf("description" + std::to_string(s));
    for (int s = 0; s < 3; ++s) daily.buttonsPlay[s] = &d["buttonsPlay" + std::to_string(s)];
    // The columns stand at -300, 0 and 300. The x2 and x4 marks of a column lie on the same spot,
    // so they are alternatives and not a pair.
    for (int m = 0; m < 3; ++m) {
        // Named strings and not temporaries, because the layout rows hold only their c_str()
        // pointers and the same names then serve as lookup keys.
        const std::string x2 = "SymBolX2" + std::to_string(m), x4 = "SymbolX4" + std::to_string(m);
        const float x = -300.0f + 300.0f * static_cast<float>(m);
        const Layout marks = BuildLayout(world, d["Marks"], {
            {x2.c_str(), "", Anchor::Middle, x, 0, 120, 70, Kind::Label, "x2", Color(1, 0.5f, 0.3f), 56, false},
            {x4.c_str(), "", Anchor::Middle, x, 0, 120, 70, Kind::Label, "x4", Color(1, 0.3f, 0.6f), 56, false},
        });
        daily.SymBolX2[m] = &marks[x2];
        daily.SymbolX4[m] = &marks[x4];
    }
    // The handlers below run after Build has returned, so each captures this Ref by value and
    // tests it on every click.
    Ref<FormDailyChalenger> screen(&daily);
    using TR = FormDailyChalenger::TypeResult;
    d.OnClick("buttonsPlay0", [screen] {
        if (screen) screen->StartFree();
    });
    d.OnClick("buttonsPlay1", [screen] {
        if (screen) screen->StartPaid(TR::x2);
    });
    d.OnClick("buttonsPlay2", [screen] {
        if (screen) screen->StartPaid(TR::x4);
    });
    d.OnClick("BackButton", [screen] {
        if (screen) screen->Close();
    });

    // The fighter choice of the x2 and x4 runs.
    FormChosenFighterDailyChallenger& choice = *c.UIcontrol->formChosenFighterDailyChallenger;
    choice.dailyChalenger = &daily;
    choice.green = "button green";
    choice.blue = "button blue";
    const Layout f = BuildLayout(world, choice.gameObject(), {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.0f, 0.0f, 0.0f, 0.75f)},
        {"AllMini", "", Anchor::Middle, 0, 60, 960, 1200, Kind::Picture, "panel", Color(0.15f, 0.15f, 0.38f)},
        {"txtStartWithFighter", "AllMini", Anchor::Top, 0, -90, 860, 100, Kind::Label, "", kGold, 60},
        {"Fighters", "AllMini", Anchor::Middle, 0, 40, 900, 800, Kind::Panel},
        {"StartGame", "AllMini", Anchor::Bottom, 0, 110, 460, 150, Kind::Button, "startgame", kGreen, 60},
    });
    choice.AllMini = &f["AllMini"];
    choice.txtStartWithFighter = &f.TextOf("txtStartWithFighter");
    Ref<FormChosenFighterDailyChallenger> chooser(&choice);
    // Emptied first because the loop appends: entry i of chosenFighter must be fighter i, also
    // when Build runs again on the same form.
    choice.chosenFighter.clear();
    choice.skeletonGraphics.clear();
    for (int i = 0; i < kFighters; ++i) {
        const std::string frame = "Fighter" + std::to_string(i), figure = "FighterFigure" + std::to_string(i);
        // Fills a grid of three columns row by row. The integer i / 3 has to be taken before the
        // cast: fighter 4 lands at (0, 0) and fighter 6 at (-300, -250).
        const float x = -300.0f + 300.0f * static_cast<float>(i % 3);
        const float y = 250.0f - 250.0f * static_cast<float>(i / 3);
        const Layout cell = BuildLayout(world, f["Fighters"], {
            {frame.c_str(), "", Anchor::Middle, x, y, 230, 230, Kind::Button, "", kWhite},
            {figure.c_str(), frame.c_str(), Anchor::Middle, 0, 0, 180, 180, Kind::Panel},
        });
        choice.chosenFighter.emplace_back(&cell.ImageOf(frame));
        // The fighter's own figure, as the battle shows it.
        const Transform* skeletons = c.allTransformer.AllSkeleton.get();
        // Child i of AllSkeleton is taken as fighter i. With no AllSkeleton, too few children or
        // no SkeletonAnimation on the child, this is null and the frame stays without a figure.
        const SkeletonAnimation* battleFigure =
            skeletons && i < skeletons->childCount() ? skeletons->GetChild(i)->gameObject().GetComponent<SkeletonAnimation>() : nullptr;
        if (battleFigure) {
            auto& g = cell[figure].AddComponent<SkeletonGraphic>();
            g.skeletonData = battleFigure->skeletonData;
            g.startingAnimation = "idle_1";
            g.startingLoop = true;
            choice.skeletonGraphics.emplace_back(&g);
        }
        cell.OnClick(frame, [chooser, i] {
            if (chooser) chooser->ChosenFigter(i);
        });
    }
    f.OnClick("StartGame", [chooser] {
        if (chooser) chooser->StartGame();
    });

    // The victory: the rewards, the card won and the next stage.
    FormVictoryDaillyChallenger& win = *c.formVictoryChallenger;
    win.formDailyChalenger = &daily;
    win.formTranformer = c.UIcontrol->formTranformer;
    win.formAll = c.formAllButon;
    for (int k = 0; k < kFighters; ++k) win.sprCardTransform[k] = kCardSprites[k];
    const Layout v = BuildLayout(world, win.gameObject(), {
        {"bgrDark", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.0f, 0.0f, 0.0f, 0.7f), 48, false},
        {"AllVic", "", Anchor::Middle, 0, 80, 920, 1240, Kind::Picture, "panel", kPanel, 48, false},
        {"VictoryTitle", "AllVic", Anchor::Top, 0, -90, 800, 130, Kind::Text, "Victory", kGold, 96},
        {"yourReward", "AllVic", Anchor::Top, 0, -220, 840, 110, Kind::Label, "", kWhite, 42},
        {"Rewards", "AllVic", Anchor::Top, 0, -360, 900, 120, Kind::Panel},
        {"imgCard", "AllVic", Anchor::Middle, 0, 20, 240, 320, Kind::Picture, "card gold", kWhite, 48, false},
        {"animationCard", "AllVic", Anchor::Middle, 0, 20, 300, 400, Kind::Panel, "", kWhite, 48, false},
        {"dix", "AllVic", Anchor::Bottom, 0, 330, 840, 70, Kind::Label, "", kWhite, 44},
        {"dix2", "AllVic", Anchor::Bottom, 0, 260, 840, 60, Kind::Label, "", kGold, 38},
        {"btnx2", "AllVic", Anchor::Bottom, 0, 120, 460, 140, Kind::Button, "Playagain2", Color(0.3f, 0.4f, 0.85f), 50, false},
        {"btnX4", "AllVic", Anchor::Bottom, 0, 120, 460, 140, Kind::Button, "Playagain4", Color(0.6f, 0.3f, 0.8f), 50, false},
    });
    RewardLines(world, v["Rewards"], 0);
    win.txtCoin = TextIn(v["Rewards"], "txtCoin");
    win.txtGem = TextIn(v["Rewards"], "txtGem");
    win.txtCard = TextIn(v["Rewards"], "txtCard");
    win.imgCard = &v.ImageOf("imgCard");
    win.yourReward = &v.TextOf("yourReward");
    win.yourReward->SetSupportRichText(true);
    win.dix = &v.TextOf("dix");
    win.dix2 = &v.TextOf("dix2");
    win.btnx2 = &v["btnx2"];
    win.btnX4 = &v["btnX4"];
    win.AllVic = &v["AllVic"];
    win.bgrDark = &v["bgrDark"];
    // The reveal has the same centre as imgCard and is larger, 300 by 400 against 240 by 320, so
    // the animation takes the place of the still card.
    auto& reveal = v["animationCard"].AddComponent<SkeletonGraphic>();
    reveal.skeletonData = CardReveal();
    reveal.startingAnimation = "reveal";
    win.animationCard = &reveal;
    Ref<FormVictoryDaillyChallenger> winRef(&win);
    v.OnClick("btnx2", [winRef] {
        // StartNextStage is static and takes the calling form as an argument, which lets the
        // defeat screen use the same call with its own form. The daily form is read from the field
        // at click time.
        if (winRef) FormVictoryDaillyChallenger::StartNextStage(*winRef, winRef->formDailyChalenger.get(), TR::x2);
    });
    v.OnClick("btnX4", [winRef] {
        if (winRef) FormVictoryDaillyChallenger::StartNextStage(*winRef, winRef->formDailyChalenger.get(), TR::x4);
    });

    // The defeat: what the stage would have paid and the next stage.
    FormDefeatDailyChallenger& defeat = *c.formDefeatDailyChallenger;
    defeat.formDailyChalenger = &daily;
    defeat.formAll = c.formAllButon;
    // Sprite names for the allX2 badges. One picture per column serves both factors here, unlike
    // the daily screen with its separate x2 and x4 marks.
    defeat.X2 = "x2 badge red";
    defeat.X4 = "x4 badge purple";
    const Layout l = BuildLayout(world, defeat.gameObject(), {
        {"bgrDark", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.0f, 0.0f, 0.0f, 0.7f), 48, false},
        {"AllVic", "", Anchor::Middle, 0, 80, 920, 1100, Kind::Picture, "panel", Color(0.35f, 0.12f, 0.16f), 48, false},
        {"DefeatTitle", "AllVic", Anchor::Top, 0, -90, 800, 130, Kind::Text, "Defeat", Color(1, 0.5f, 0.45f), 96},
        {"txtYourReward", "AllVic", Anchor::Top, 0, -220, 840, 90, Kind::Label, "", kWhite, 48},
        {"Rewards", "AllVic", Anchor::Top, 0, -360, 900, 120, Kind::Panel},
        {"Badges", "AllVic", Anchor::Top, 0, -460, 900, 80, Kind::Panel},
        {"dix", "AllVic", Anchor::Bottom, 0, 300, 840, 80, Kind::Label, "", kWhite, 44},
        {"btnx2", "AllVic", Anchor::Bottom, 0, 120, 460, 140, Kind::Button, "Playagain2", Color(0.3f, 0.4f, 0.85f), 50, false},
        {"btnX4", "AllVic", Anchor::Bottom, 0, 120, 460, 140, Kind::Button, "Playagain4", Color(0.6f, 0.3f, 0.8f), 50, false},
    });
    RewardLines(world, l["Rewards"], 0);
    defeat.txtCoin = TextIn(l["Rewards"], "txtCoin");
    defeat.txtGem = TextIn(l["Rewards"], "txtGem");
    defeat.txtCard = TextIn(l["Rewards"], "txtCard");
    for (int m = 0; m < 3; ++m) {
        const std::string badge = "allX2" + std::to_string(m);
        const Layout b = BuildLayout(world, l["Badges"], {
            {badge.c_str(), "", Anchor::Middle, -300.0f + 300.0f * static_cast<float>(m), 0, 110, 70, Kind::Picture, "", kWhite, 48, false},
        });
        defeat.allX2[m] = &b.ImageOf(badge);
    }
    defeat.txtYourReward = &l.TextOf("txtYourReward");
    defeat.dix = &l.TextOf("dix");
    defeat.btnx2 = &l["btnx2"];
    defeat.btnX4 = &l["btnX4"];
    defeat.AllVic = &l["AllVic"];
    defeat.bgrDark = &l["bgrDark"];
    Ref<FormDefeatDailyChallenger> defeatRef(&defeat);
    l.OnClick("btnx2", [defeatRef] {
        if (defeatRef) FormVictoryDaillyChallenger::StartNextStage(*defeatRef, defeatRef->formDailyChalenger.get(), TR::x2);
    });
    l.OnClick("btnX4", [defeatRef] {
        if (defeatRef) FormVictoryDaillyChallenger::StartNextStage(*defeatRef, defeatRef->formDailyChalenger.get(), TR::x4);
    });
}

}  // namespace scene
