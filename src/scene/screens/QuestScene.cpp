/*
 * Builds the quest screen with its achievement and daily tabs, the video reward panel and the gift
 * calendar, and gives each a button on the home screen if there is one. Build loads the tables
 * once; Quests makes the row objects and ties them to the board and the red-dot keeper, while
 * Calendar passes the days to the component that shows them. The video and calendar parts dress
 * objects that already exist and are skipped without them. The UI controller is needed throughout,
 * and the finished board and video panel are registered there.
 */
#include "scene/screens/QuestScene.h"

#include <string>

#include "battle/Done_GameController.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSpriteSizes.h"
#include "progression/Controler_MainQuest.h"
#include "progression/Controller_Each_Quest.h"
#include "progression/FormDailyGift.h"
#include "progression/FormDailyTask.h"
#include "progression/FormShopCoin.h"
#include "progression/Reset_daily.h"
#include "progression/SetImageToDailyGIFT.h"
#include "progression/SuperAds.h"
#include "scene/SceneParts.h"
#include "scene/screens/QuestData.h"
#include "scene/screens/ScreenLayout.h"
#include "services/Dorv_Interface.h"
#include "services/FB_Controller.h"
#include "screens/FormMenuHome.h"
#include "screens/ShowNoteAchievement.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace scene {

namespace {

const Color kPanel(0.12f, 0.16f, 0.35f);
const Color kRowBack(0.08f, 0.1f, 0.22f, 0.9f);
const Color kBlue(0.3f, 0.55f, 0.85f);
const Color kGrey(0.45f, 0.45f, 0.5f);
const Color kOrange(0.8f, 0.45f, 0.2f);
const Color kDim(0.0f, 0.0f, 0.0f, 0.88f);

// Rows are 96 high, so this pitch leaves a gap of 6 between them.
constexpr float kRowPitch = 102.0f;
// Offset of the first row from the top edge. Row i stands at -375 - 102 * i, so row 3 is at -681.
constexpr float kFirstRow = -375.0f;

// One quest row on the 1000 x 100 template: the children stand where the row component looks
// for them (see Controller_Each_Quest).
Controller_Each_Quest& Row(World& world, Done_GameController& c, GameObject& list, const std::string& name,
                           const QuestRowData& data, float y, bool active = true) {
    GameObject& row = Child(world, name, list, false);
    RectTransform& r = RectTransform::Of(row);
    r.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    r.SetSizeDelta({1000.0f, 96.0f});
    r.SetAnchoredPosition({0.0f, y});
    // Order matters here as well as names: the entries without a parent become the row's children
    // as listed, Back 0, Buttons 1, Description 2, Bar 3, Label 4 and Markers 5. Claim, Go and
    // Completed share one spot and start hidden, as do the three markers, so showing two of a
    // group would draw one over the other.
    BuildLayout(world, row, {
        {"Back", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "panel", kRowBack},
        {"Buttons", "", Anchor::Fill, 0, 0, 0, 0, Kind::Panel},
        {"Claim", "Buttons", Anchor::Middle, 395, 0, 190, 76, Kind::Button, "GetBtnAchie", kGreen, 34, false},
        {"Go", "Buttons", Anchor::Middle, 395, 0, 190, 76, Kind::Button, "GobtnAchie", kBlue, 34, false},
        {"Completed", "Buttons", Anchor::Middle, 395, 0, 190, 76, Kind::Button, "CompletebtnAchie", kGrey, 30, false},
        {"Reward", "Buttons", Anchor::Middle, 170, 0, 48, 48, Kind::Picture, "gold coin"},
        {"Amount", "Reward", Anchor::Middle, 70, 0, 110, 44, Kind::Label, "", kGold, 30},
        {"Badge", "Buttons", Anchor::Middle, 485, 40, 24, 24, Kind::Picture, "red dot", kWhite, 48, false},
        {"Description", "", Anchor::Middle, -175, 22, 610, 46, Kind::Label, "", kWhite, 32},
        {"Bar", "", Anchor::Middle, -160, -26, 340, 20, Kind::Picture, "", Color(0.0f, 0.0f, 0.0f, 0.6f)},
        {"Fill", "Bar", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "progress bar", kGreen},
        {"Label", "", Anchor::Middle, -405, -26, 170, 34, Kind::Label, "", Color(0.7f, 0.8f, 1.0f), 26},
        {"Value", "Label", Anchor::Middle, 500, 0, 140, 34, Kind::Label, "", kWhite, 26},
        {"Markers", "", Anchor::Fill, 0, 0, 0, 0, Kind::Panel},
        {"Claimable", "Markers", Anchor::Middle, -494, 0, 12, 92, Kind::Picture, "", kGreen, 48, false},
        {"InProgress", "Markers", Anchor::Middle, -494, 0, 12, 92, Kind::Picture, "", kGrey, 48, false},
        {"Done", "Markers", Anchor::Middle, -494, 0, 12, 92, Kind::Picture, "", kGold, 48, false},
    });
    // Child 3 is Bar and its child 0 is Fill. A new entry without a parent placed before Bar would
    // make this index reach another object.
    Image* fill = row.transform().GetChild(3)->GetChild(0)->gameObject().GetComponent<Image>();
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    auto& q = row.AddComponent<Controller_Each_Quest>();
    q.num_quest = data.num;
    // These three lists run in step: stage n has its target, reward and kind at index n.
    q.mau = data.targets;
    q.tien = data.rewards;
    q.TypeOfPresent = data.kinds;
    q.isTime = data.time;
    q.isShare = data.share;
    q.TypeOfAchievement = data.go;
    // The ranges match those checked in QuestData and have to change with them. Counters 113 and
    // 117 are daily tasks, 114 to 116 are the chests and set the next flag instead, and an
    // achievement counter such as 5 sets neither.
    q.isDailyTask = data.num >= 100 && data.num <= 122 && (data.num < 114 || data.num > 116);
    q.IsMainDaiLyTask = data.num >= 114 && data.num <= 116;
    q.language = c.language;
    q.controler = &c;
    q.UI = c.UIcontrol;
    q.MainCamera = c.MainCamera;
    q.sound = c.dailyTaskthanhcong;
    // Comes last, so that the row goes live with its counter, lists and references already set.
    row.SetActive(active);
    return q;
}

void Quests(World& world, Done_GameController& c, GameObject& canvas, const QuestData& data) {
    UIcontroler& ui = *c.UIcontrol;
    GameObject& screen = Child(world, "Achievement", canvas, false);
    // DailyTab starts hidden, so the screen first shows the achievements. Chests and DailyTask are
    // separate panels inside it, which lets the task list be handled without the chests.
    const Layout s = BuildLayout(world, screen, {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim},
        {"Title", "", Anchor::Top, 0, -175, 800, 80, Kind::Text, "Achievement", kWhite, 60},
        {"TabAchievements", "", Anchor::Top, -250, -275, 460, 90, Kind::Button, "Achievement", kBlue, 44},
        {"noteAchievement", "TabAchievements", Anchor::Top, 215, -10, 40, 40, Kind::Picture, "red dot", kWhite, 48, false},
        {"TabDaily", "", Anchor::Top, 250, -275, 460, 90, Kind::Button, "DailyTask", kBlue, 44},
        {"noteDaily", "TabDaily", Anchor::Top, 215, -10, 40, 40, Kind::Picture, "red dot", kWhite, 48, false},
        {"All", "", Anchor::Fill, 0, 0, 0, 0, Kind::Panel},
        {"DailyTab", "", Anchor::Fill, 0, 0, 0, 0, Kind::Panel, "", kWhite, 48, false},
        {"Chests", "DailyTab", Anchor::Fill, 0, 0, 0, 0, Kind::Panel},
        {"DailyTask", "DailyTab", Anchor::Fill, 0, 0, 0, 0, Kind::Panel},
        {"CloseQuests", "", Anchor::Bottom, 0, 205, 420, 100, Kind::Button, "close", kOrange, 48},
    });
    auto& lists = screen.AddComponent<Controler_MainQuest>();
    lists.All = &s["All"];
    // This is the task panel and not the whole DailyTab, so the chest rows are not among its
    // children. The red-dot keeper below gets the same panel.
    lists.All2 = &s["DailyTask"];
    // The dots' keeper is up from the start, so a claim anywhere can refresh them; it takes
    // the markers of its lists when it first shows, once the rows below are made.
    auto& notes = Child(world, "ShowNoteAchievement", canvas, false).AddComponent<ShowNoteAchievement>();
    notes.NoteAchievement = &s["noteAchievement"];
    notes.NoteDaily = &s["noteDaily"];
    notes.ParentBtnAchie = &s["All"];
    notes.ParentBtnDaily = &s["DailyTask"];
    screen.AddComponent<Reset_daily>();

    // Collects the rows of all three lists for the last pass, which gives them the objects they
    // share.
    std::vector<Controller_Each_Quest*> rows;
    for (size_t i = 0; i < data.achievements.size(); ++i) {
        // The position follows i and not the counter, so an achievement left out of the table
        // leaves no gap on screen.
        auto& q = Row(world, c, s["All"], "Quest" + std::to_string(data.achievements[i].num), data.achievements[i],
                      kFirstRow - kRowPitch * static_cast<float>(i));
        rows.push_back(&q);
    }

    auto& board = s["DailyTab"].AddComponent<FormDailyTask>();
    board.DailyTask = &s["DailyTask"];
    board.uIcontroler = &ui;
    board.rowPitch = kRowPitch;
    // Three pitches below the first row, which leaves room for the chests: -375 - 306 = -681.
    board.rowTop = kFirstRow - kRowPitch * 3.0f;
    for (size_t i = 0; i < data.chests.size(); ++i) {
        auto& q = Row(world, c, s["Chests"], "Chest" + std::to_string(data.chests[i].num), data.chests[i],
                      kFirstRow - kRowPitch * static_cast<float>(i));
        // Counter 114 gives slot 0 and 116 gives slot 2. The place on screen follows table order
        // instead, so reordering the table moves a chest's row but not its slot. If two chests
        // have the same counter, the later one takes the slot.
        const int slot = data.chests[i].num - 114;
        if (slot >= 0 && slot < 3) board.mainQuest[static_cast<size_t>(slot)] = &q;
        rows.push_back(&q);
    }
    FB_Controller* social = FB_Controller::Current;
    size_t shareRows = 0;
    for (int id = 0; id < QuestData::kBoardRows; ++id) {
        // The 17 ids share 8 places below the chests: ids 0, 8 and 16 all get -681, and id 7 gets
        // -1395. The rows are built inactive, so the overlap does not show; the board has been
        // given the same top and pitch.
        const float y = kFirstRow - kRowPitch * static_cast<float>(3 + id % 8);
        if (!data.board[id]) {
            // The place of a task left out of the table, so later ids keep their rows.
            Child(world, "Task" + std::to_string(id), s["DailyTask"], false);
            continue;
        }
        auto& q = Row(world, c, s["DailyTask"], "Task" + std::to_string(id), *data.board[id], y, false);
        rows.push_back(&q);
        // Rows with these counters fill quest_fb in the order of their task ids, not of their
        // counters, until it is full. Without an FB_Controller the rows are still built, just not
        // registered.
        if (q.num_quest >= 117 && q.num_quest <= 119 && social && shareRows < social->quest_fb.size())
            social->quest_fb[shareRows++] = &q;
    }
    // Both targets are found by name, so the wheel and the shop's FreeRewards must exist before
    // this runs. If one is not found, the rows keep that field as it was.
    Transform* wheel = canvas.transform().Find("Lucky_Wheel");
    Transform* free = ui.FormShopCoin_ ? ui.FormShopCoin_->transform().Find("FreeRewards") : nullptr;
    for (Controller_Each_Quest* q : rows) {
        q->Achievement = &screen;
        if (wheel) q->Lucky_Wheel = &wheel->gameObject();
        if (free) q->Free = &free->gameObject();
    }
    ui.formDailyTask = &board;
    notes.gameObject().SetActive(true);

    // The home screen's red dot watches the same rows.
    if (FormMenuHome* home = c.formMenuHome) {
        home->All = &s["All"];
        home->All2 = &s["DailyTask"];
    }

    // The handlers run after this function has returned, so they take Refs by value and not
    // references to its locals, and test them on each click.
    Ref<GameObject> quests(&screen);
    Ref<GameObject> achievements(&s["All"]);
    Ref<FormDailyTask> daily(&board);
    s.OnClick("TabAchievements", [achievements, daily] {
        // The board is opened and closed through its own methods and not by SetActive, so its own
        // steps run at each switch. In both handlers the side being left is closed first.
        if (daily) daily->Close();
        if (achievements) achievements->SetActive(true);
    });
    s.OnClick("TabDaily", [achievements, daily] {
        if (achievements) achievements->SetActive(false);
        if (daily) daily->Open();
    });
    s.OnClick("CloseQuests", [quests] {
        if (quests) quests->SetActive(false);
    });
    if (c.formMenuHome) {
        const Layout h = BuildLayout(world, c.formMenuHome->gameObject(), {
            {"QuestsButton", "", Anchor::Top, -430, -250, 150, 150, Kind::Button, "", Color(0.55f, 0.45f, 0.25f)},
        });
        Ref<ShowNoteAchievement> dots(&notes);
        h.OnClick("QuestsButton", [quests, dots] {
            if (!quests) return;
            // The screen goes up before the dots are refreshed, so the quest lists are already on
            // display by then.
            quests->SetActive(true);
            if (dots) dots->ShowEnable();
        });
    }
}

void VideoPanel(World& world, Done_GameController& c, GameObject& canvas) {
    // Without a SuperAds object neither the panel nor its home screen button is made.
    SuperAds* ads = SuperAds::curent;
    if (!ads) return;
    GameObject& screen = Child(world, "FormSuperAds", canvas, false);
    const Layout s = BuildLayout(world, screen, {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim},
        {"Panel", "", Anchor::Middle, 0, 0, 960, 1240, Kind::Picture, "panel", kPanel},
        {"Title", "Panel", Anchor::Top, 0, -90, 860, 100, Kind::Text, "watchVideoEarnGift", kWhite, 50},
        {"CloseVideos", "Panel", Anchor::Bottom, 0, 100, 420, 110, Kind::Button, "close", kOrange, 48},
    });
    GameObject& panel = ads->gameObject();
    // The existing SuperAds object is moved into the new panel instead of being made again. Its
    // children are laid out next, and Stretch then makes it fill the panel.
    panel.transform().SetParent(&s["Panel"].transform(), false);
    const Layout p = BuildLayout(world, panel, {
        {"countVideoPerDay", "", Anchor::Top, 0, -220, 400, 80, Kind::Label, "0/20", kGold, 56},
        {"watchAdsPerday", "", Anchor::Top, 0, -360, 520, 140, Kind::Button, "WatchVideo", kGreen, 52},
        {"UnWatchAdsPerday", "", Anchor::Top, 0, -360, 520, 140, Kind::Button, "comeBackTomorow", kGrey, 40, false},
        {"BarBack", "", Anchor::Top, 0, -560, 800, 36, Kind::Picture, "", Color(0.0f, 0.0f, 0.0f, 0.6f)},
        {"progress", "BarBack", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "progress bar", kGold},
    });
    RectTransform::Of(panel).Stretch();
    ads->controller = &c;
    ads->countVideoPerDay = &p.TextOf("countVideoPerDay");
    ads->watchAdsPerday = &p["watchAdsPerday"];
    ads->UnWatchAdsPerday = &p["UnWatchAdsPerday"];
    ads->progress = &p.ImageOf("progress");
    ads->progress->type = ImageType::Filled;
    ads->progress->fillMethod = FillMethod::Horizontal;
    ads->progress->fillAmount = 0.0f;
    ads->cC_Interface = Dorv_Interface::Current;
    const char* boxSprites[4] = {"Reward_NormalBox", "Reward_EpicBox", "Reward_SuperRareBox", "Reward_MysticBox"};
    for (int i = 0; i < 4; ++i) {
        GameObject& box = Child(world, "Box" + std::to_string(i), panel);
        RectTransform& r = RectTransform::Of(box);
        r.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        r.SetSizeDelta({190.0f, 260.0f});
        // x runs through -330, -110, 110 and 330, even about the middle. With boxes 190 wide that
        // leaves gaps of 30.
        r.SetAnchoredPosition({-330.0f + 220.0f * static_cast<float>(i), -780.0f});
        const Layout b = BuildLayout(world, box, {
            {"Light", "", Anchor::Middle, 0, 30, 190, 190, Kind::Picture, "", Color(1.0f, 0.9f, 0.4f, 0.5f), 48, false},
            {"Claim", "", Anchor::Middle, 0, 30, 160, 160, Kind::Button, "", Color(0.3f, 0.3f, 0.45f)},
            {"Icon", "Claim", Anchor::Middle, 0, 0, 120, 120, Kind::Picture, boxSprites[i]},
            {"Tick", "", Anchor::Middle, 55, 85, 50, 50, Kind::Picture, "tick", kGreen, 48, false},
            {"Count", "", Anchor::Middle, 0, -95, 190, 54, Kind::Label, "0/10", kWhite, 36},
        });
        // The number i ties a box's sprite, light, tick and counter to its EarnBigAds call, so
        // reordering the sprite names would show a different picture for the same reward call.
        ads->lightBox[i] = &b["Light"];
        ads->tick[i] = &b["Tick"];
        ads->countVideoBigAds[i] = &b.TextOf("Count");
        Ref<SuperAds> self(ads);
        b.OnClick("Claim", [self, i] {
            if (self) self->EarnBigAds(i);
        });
    }
    c.UIcontrol->super = ads;
    // Called once the references above are set, so the first update finds its labels and buttons.
    ads->UpdateAds();

    Ref<GameObject> videos(&screen);
    s.OnClick("CloseVideos", [videos] {
        if (videos) videos->SetActive(false);
    });
    if (c.formMenuHome) {
        const Layout h = BuildLayout(world, c.formMenuHome->gameObject(), {
            {"VideosButton", "", Anchor::Top, -430, -640, 150, 150, Kind::Button, "", Color(0.3f, 0.5f, 0.3f)},
            {"VideosIcon", "VideosButton", Anchor::Middle, 0, 0, 140, 60, Kind::Label, "VIDEO", kWhite, 28},
        });
        h.OnClick("VideosButton", [videos] {
            if (videos) videos->SetActive(true);
        });
    }
}

void Calendar(World& world, Done_GameController& c, const QuestData& data) {
    UIcontroler& ui = *c.UIcontrol;
    FormDailyGift* gift = ui.formDailyGift;
    // Without the form there is nothing to dress, and the home screen gets no calendar button
    // either.
    if (!gift) return;
    GameObject& form = gift->gameObject();
    // PopUpX2DailyGift is listed after Panel, and later siblings lie on top, so its dim covers the
    // calendar too. Each of its Reward panels holds the icon first and the amount second.
    const Layout s = BuildLayout(world, form, {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim},
        // Between the coin bar and the banner ad on a 9:16 screen.
        {"Panel", "", Anchor::Middle, 0, 10, 940, 1620, Kind::Picture, "panel", kPanel},
        {"Title", "Panel", Anchor::Top, 0, -70, 800, 90, Kind::Text, "dailygift", kWhite, 60},
        {"AllDay", "Panel", Anchor::Top, 0, -790, 900, 1330, Kind::Panel},
        {"barDailyGift", "Panel", Anchor::Top, 0, -140, 10, 10, Kind::Panel, "", kWhite, 48, false},
        {"claimDailyGift", "Panel", Anchor::Bottom, -230, 85, 400, 120, Kind::Button, "claimdailygift", kGreen, 48},
        {"noteDailyGift", "claimDailyGift", Anchor::Top, 185, -5, 44, 44, Kind::Picture, "red dot", kWhite, 48, false},
        {"closeDailyGift", "Panel", Anchor::Bottom, 230, 85, 400, 120, Kind::Button, "close", kOrange, 48},
        {"PopUpX2DailyGift", "", Anchor::Fill, 0, 0, 0, 0, Kind::Panel, "", kWhite, 48, false},
        {"PopDim", "PopUpX2DailyGift", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim},
        {"PopPanel", "PopUpX2DailyGift", Anchor::Middle, 0, 0, 900, 760, Kind::Picture, "panel", kPanel},
        {"PopTitle", "PopPanel", Anchor::Top, 0, -80, 760, 90, Kind::Text, "dailygift", kWhite, 56},
        {"Slot0", "PopPanel", Anchor::Middle, -180, 60, 260, 260, Kind::Panel},
        {"Reward0", "Slot0", Anchor::Fill, 0, 0, 0, 0, Kind::Panel},
        {"Icon0", "Reward0", Anchor::Middle, 0, 30, 150, 150, Kind::Picture, ""},
        {"Amount0", "Reward0", Anchor::Middle, 0, -100, 260, 60, Kind::Label, "", kGold, 44},
        {"Slot1", "PopPanel", Anchor::Middle, 180, 60, 260, 260, Kind::Panel},
        {"Reward1", "Slot1", Anchor::Fill, 0, 0, 0, 0, Kind::Panel},
        {"Icon1", "Reward1", Anchor::Middle, 0, 30, 150, 150, Kind::Picture, ""},
        {"Amount1", "Reward1", Anchor::Middle, 0, -100, 260, 60, Kind::Label, "", kGold, 44},
        {"TakeOnce", "PopPanel", Anchor::Bottom, -210, 100, 380, 120, Kind::Button, "claim", kBlue, 48},
        {"TakeX2", "PopPanel", Anchor::Bottom, 210, 100, 380, 120, Kind::Button, "x2Reward", kGreen, 44},
    });
    gift->uIcontroler = &ui;
    gift->controller = &c;
    gift->AllDay = &s["AllDay"];
    // The form takes a Scrollbar, but this one sits on a hidden 10 by 10 panel, so no bar is seen.
    gift->barDailyGift = &s["barDailyGift"].AddComponent<Scrollbar>();
    gift->claimDailyGift = &s["claimDailyGift"];
    gift->closeDailyGift = &s["closeDailyGift"];
    gift->noteDailyGift = &s["noteDailyGift"];
    gift->PopUpX2DailyGift = &s["PopUpX2DailyGift"];
    gift->Child = {&s["Reward0"], &s["Reward1"]};

    // 28 days in 7 rows of 4.
    for (int i = 0; i < SetImageToDailyGIFT::kDays; ++i) {
        GameObject& slot = Child(world, "Day" + std::to_string(i), s["AllDay"]);
        RectTransform& r = RectTransform::Of(slot);
        r.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        r.SetSizeDelta({212.0f, 178.0f});
        // Day i goes to column i % 4 and row i / 4: day 0 stands at (-339, -95), and day 27, in
        // column 3 of row 6, at (339, -1235). Seven row steps of 190 make 1330, the height of
        // AllDay.
        r.SetAnchoredPosition({-339.0f + 226.0f * static_cast<float>(i % 4), -95.0f - 190.0f * static_cast<float>(i / 4)});
        // Spacer, Icon and Text each occur twice, so only their parents tell them apart. Each
        // Spacer takes child index 0 and puts its Icon at index 1; removing it would change the
        // icon's index.
        BuildLayout(world, slot, {
            {"Red", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.85f, 0.2f, 0.2f), 48, false},
            {"Number", "", Anchor::Top, 0, -22, 200, 40, Kind::Panel},
            {"DayText", "Number", Anchor::Fill, 0, 0, 0, 0, Kind::Label, "", kWhite, 32},
            {"Rewards", "", Anchor::Middle, 0, -18, 212, 130, Kind::Picture, "", Color(0.06f, 0.08f, 0.2f)},
            {"First", "Rewards", Anchor::Middle, -55, 15, 100, 80, Kind::Panel},
            {"Spacer", "First", Anchor::Fill, 0, 0, 0, 0, Kind::Panel},
            {"Icon", "First", Anchor::Middle, 0, 0, 100, 100, Kind::Picture, ""},
            {"FirstAmount", "Rewards", Anchor::Middle, -55, -45, 105, 36, Kind::Panel},
            {"Text", "FirstAmount", Anchor::Fill, 0, 0, 0, 0, Kind::Label, "", kGold, 28},
            {"Second", "Rewards", Anchor::Middle, 55, 15, 100, 80, Kind::Panel},
            {"Spacer", "Second", Anchor::Fill, 0, 0, 0, 0, Kind::Panel},
            {"Icon", "Second", Anchor::Middle, 0, 0, 100, 100, Kind::Picture, ""},
            {"SecondAmount", "Rewards", Anchor::Middle, 55, -45, 105, 36, Kind::Panel},
            {"Text", "SecondAmount", Anchor::Fill, 0, 0, 0, 0, Kind::Label, "", kGold, 28},
            {"Dark", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.0f, 0.0f, 0.0f, 0.6f), 48, false},
            {"Taken", "Dark", Anchor::Fill, 0, 0, 0, 0, Kind::Label, "\u2713", kGreen, 110},
        });
    }
    // The calendar scales each reward picture from its native size; pictures drawn from their
    // names have none, so they get sizes that come out near 60 px (boxes 35 and 70).
    auto& sizes = world.Module<UiSpriteSizes>();
    const std::pair<const char*, float> kNative[] = {
        {"Reward_gold", 150}, {"Reward_gem", 260}, {"Reward_NormalBox", 70}, {"Reward_EpicBox", 70},
        {"Reward_Present2", 300}, {"Reward_Present3", 333}, {"Reward_Present4", 333},
        {"Reward_skin2", 240}, {"Reward_skin4", 240}, {"Reward_skin6", 240}};
    // A size already recorded is kept, and these values only fill gaps. They go in before the
    // component that builds the calendar is added.
    for (const auto& [sprite, size] : kNative)
        if (!sizes.Find(sprite)) sizes.Set(sprite, Vector2(size, size));
    // Present2 to Present4 are left out because the table above gives them sizes of their own.
    for (int i : {0, 1, 5, 6, 7, 8, 9, 10}) {
        const std::string sprite = "Reward_Present" + std::to_string(i);
        if (!sizes.Find(sprite)) sizes.Set(sprite, Vector2(400.0f, 400.0f));
    }
    auto& builder = s["AllDay"].AddComponent<SetImageToDailyGIFT>();
    builder.AllDay = &s["AllDay"];
    // The list keeps all 28 places, so a day left out of the table arrives as an empty entry and
    // later days do not move up.
    builder.moingay = data.days;
    gift->ImageDailyGift = &builder;

    Ref<FormDailyGift> self(gift);
    s.OnClick("claimDailyGift", [self] {
        if (self) self->BeforeDisableDaily();
    });
    s.OnClick("closeDailyGift", [self] {
        if (self) self->Close();
    });
    s.OnClick("TakeOnce", [self] {
        if (self) self->DisableX1();
    });
    s.OnClick("TakeX2", [] {
        // Nothing is paid out in this handler. It asks for a video and passes the facade's own
        // reward callback, so the outcome is dealt with there. The facade is looked up at click
        // time, and without one the click does nothing.
        if (Dorv_Interface* facade = Dorv_Interface::Current) facade->ShowVideoAd(18, facade->RewardCallback());
    });
    if (c.formMenuHome) {
        const Layout h = BuildLayout(world, c.formMenuHome->gameObject(), {
            {"CalendarButton", "", Anchor::Top, 430, -640, 150, 150, Kind::Button, "", Color(0.6f, 0.3f, 0.35f)},
            {"CalendarIcon", "CalendarButton", Anchor::Middle, 0, 0, 140, 60, Kind::Text, "day", kWhite, 30},
        });
        h.OnClick("CalendarButton", [self] {
            if (!self) return;
            self->Open();
            self->Set_gold_daily();
        });
    }
}

}  // namespace

void QuestScene::Build(World& world, Done_GameController& c, GameObject& canvas) {
    // All three parts below use the UI controller without testing it, so a missing one ends the
    // build before any table is read.
    if (!c.UIcontrol) return;
    const QuestData data = QuestData::Load();
    Quests(world, c, canvas, data);
    VideoPanel(world, c, canvas);
    Calendar(world, c, data);
}

}  // namespace scene
