/*
 * Builds the service side of the game in a fixed order: data folders, ad drivers, reward
 * receivers, then the facade and what hangs on it. The game-services and promotion steps write the
 * objects they make into the facade's fields, while their buttons find the facade through
 * Dorv_Interface::Current when clicked. Objects whose components need values beforehand are made
 * inactive, filled in and only then switched on.
 */
#include "scene/ServicesScene.h"

#include <sstream>
#include <string>
#include <vector>

#include "battle/Done_GameController.h"
#include "foundation/PopupPaper.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/Attribution.h"
#include "platform/settings/Settings.h"
#include "progression/ControlSkin.h"
#include "progression/FormLuckyBox.h"
#include "progression/OpenLuckyBox.h"
#include "scene/screens/LuckyBoxData.h"
#include "scene/screens/LuckyBoxScene.h"
#include "progression/SuperAds.h"
#include "progression/watchtoEarnCoins.h"
#include "scene/SceneParts.h"
#include "screens/UIcontroler.h"
#include "services/AnalyticsRevenueAds.h"
#include "services/AppOpenAdManager.h"
#include "services/Dorv_Ad.h"
#include "services/Dorv_Interface.h"
#include "services/Dorv_Tessaly.h"
#include "services/FormAchievementGoogle.h"
#include "scene/screens/ScreenLayout.h"
#include "services/GooglePlayServices.h"
#include "services/LocalPush.h"
#include "services/Sdk_Analytics.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/LocalNotificationSetup.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/sdk/SocialNetwork.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/SocialScene.h"

using namespace platform;

namespace scene {
namespace {

// Splits a comma-separated setting. Empty pieces are dropped, so "a,,b," gives "a" and "b", and an
// empty setting gives an empty list. Spaces are kept: "a, b" gives "a" and " b".
std::vector<std::string> ListSetting(const char* name) {
    std::vector<std::string> items;
    std::istringstream in(Settings::GetString(name));
    for (std::string item; std::getline(in, item, ',');)
        if (!item.empty()) items.push_back(item);
    return items;
}

// Where the analytics and attribution stand-ins write, on a device with a data folder.
void ConfigureStandIns(World& world) {
    const std::string folder = Device::dataFolder();
    // With no data folder, all five modules below keep whatever configuration they already have.
    if (folder.empty()) return;
    Analytics::Config analytics;
    analytics.dataFolder = folder;
    world.Module<Analytics>().Configure(analytics);
    world.Module<Attribution>().Configure({folder});
    GameServices::Config games;
    games.dataFolder = folder;
    world.Module<GameServices>().Configure(games);
    world.Module<LocalNotifications>().Configure({folder});
    SocialNetwork::Config social;
    social.dataFolder = folder;
    world.Module<SocialNetwork>().Configure(social);
}

// The one name goes to both the object and its Image, so renaming a button also changes what its
// picture is asked for by. The Button is returned; callers reach the object through gameObject().
Button& ButtonObject(World& world, const std::string& name, GameObject& parent, bool active = true) {
    GameObject& object = Child(world, name, parent, active);
    object.AddComponent<Image>(name);
    return object.AddComponent<Button>();
}

// The game-services driver, the world-rank overlay with its texts and buttons, and the
// reminders of the day.
void BuildGameServices(World& world, Dorv_Interface& facade, GameObject& root, GameObject& canvas) {
    root.AddComponent<GooglePlayServices>();

    auto& overlay = MakeForm<FormAchievementGoogle>(world, "FormAchievementGoogle", canvas);
    GameObject& o = overlay.gameObject();
    GameObject& rank = Child(world, "RankText", o);
    rank.AddComponent<Text>();
    GameObject& rankBoss = Child(world, "RankText1", o);
    rankBoss.AddComponent<Text>();
    GameObject& rankEndless = Child(world, "RankText2", o);
    rankEndless.AddComponent<Text>();
    Button& signIn = ButtonObject(world, "SignInRank", o);
    // The facade is looked up at the click rather than captured, so the handler holds no pointer
    // to it, and a click while there is no current facade does nothing.
    signIn.onClick.AddListener([] {
        if (Dorv_Interface* f = Dorv_Interface::Current) f->SignInGPS("rank");
    });
    Button& boards = ButtonObject(world, "LeaderboardGPS", o);
    boards.onClick.AddListener([] {
        if (Dorv_Interface* f = Dorv_Interface::Current) f->SignInGPS("leaderboard");
    });
    // The form keeps the transforms and the facade keeps the objects themselves, so both work on
    // the same three texts and the same sign-in button. Moving or hiding one through either side
    // shows on the other. The leaderboard button is handed to the form only.
    overlay.RankText = &rank.transform();
    overlay.RankText1 = &rankBoss.transform();
    overlay.RankText2 = &rankEndless.transform();
    overlay.SignInRank = &signIn.transform();
    overlay.LeaderboardGPS = &boards.transform();
    facade.WorldRankText = &rank;
    facade.WorldRankBossText = &rankBoss;
    facade.WorldRankEndlessText = &rankEndless;
    facade.SignInBtn = &signIn.gameObject();
    // Sized and captioned, for the result screens that place them.
    const Color kRankBlue(0.3f, 0.4f, 0.85f);
    // The row names repeat those of the children made above; a name changed in one place has to be
    // changed in the other. All five share the centre position, which is only a starting point
    // until they are placed.
    BuildLayout(world, o, {
        {"RankText", "", Anchor::Middle, 0, 0, 320, 80, Kind::Label, "", kWhite, 34},
        {"RankText1", "", Anchor::Middle, 0, 0, 320, 80, Kind::Label, "", kWhite, 34},
        {"RankText2", "", Anchor::Middle, 0, 0, 320, 80, Kind::Label, "", kWhite, 34},
        {"SignInRank", "", Anchor::Middle, 0, 0, 320, 80, Kind::Button, "Sign in", kRankBlue, 34},
        {"LeaderboardGPS", "", Anchor::Middle, 0, 0, 320, 80, Kind::Button, "Leaderboard", kRankBlue, 34},
    });
    // Out of sight until a result screen places it.
    overlay.Close();

    // Both objects start inactive so that the setup object is already linked into the push
    // component when the reminders are switched on. The setup object's own flag stays off here; it
    // can be reached through AndroidLocalPushObj.
    GameObject& reminders = Child(world, "LocalPush", root, false);
    auto& push = reminders.AddComponent<LocalPush>();
    GameObject& setup = Child(world, "AndroidLocalPush", reminders, false);
    setup.AddComponent<LocalNotificationSetup>();
    push.AndroidLocalPushObj = &setup;
    reminders.SetActive(true);
}

// The more-games list and icon, and the promoted app's panel.
void BuildPromotion(World& world, Dorv_Interface& facade, GameObject& root, GameObject& canvas) {
    Child(world, "Dorv_Tessaly", root).AddComponent<Dorv_Tessaly>();
    Button& icon = ButtonObject(world, "MoreGameIcon", canvas);
    // Finds the Image that ButtonObject has just added, so the facade can change the icon's
    // picture without a second object.
    facade.IconObj = icon.gameObject().GetComponent<Image>();
    // The home screen takes it into its layout; until then it waits unseen.
    icon.gameObject().SetActive(false);
    icon.onClick.AddListener([] {
        if (Dorv_Interface* f = Dorv_Interface::Current) f->clickMoreGame();
    });

    // The panel starts hidden, and its name, coin and picture parts are handed to the facade,
    // which holds the panel as well.
    GameObject& panel = Child(world, "PushPanel", canvas, false);
    facade.Push_panel = &panel;
    facade.push_name = Label(world, "push_name", panel);
    facade.push_coin = Label(world, "push_coin", panel);
    facade.push_avt = &Child(world, "push_avt", panel).AddComponent<Image>("promoted app");
    ButtonObject(world, "DownloadPush", panel).onClick.AddListener([] {
        if (Dorv_Interface* f = Dorv_Interface::Current) f->click_download_push();
    });
    // The click handler outlives this function, so it holds its own Ref by value and tests it
    // before hiding the panel.
    Ref<GameObject> shown = &panel;
    ButtonObject(world, "Close", panel).onClick.AddListener([shown] {
        if (shown) shown->SetActive(false);
    });
}

// The drivers read their settings at creation, so they come up once they have them.
void BuildDrivers(World& world, GameObject& root) {
    GameObject& ads = Child(world, "Ads", root, false);
    auto& mediation = ads.AddComponent<Dorv_Ad>();
    mediation.interAdUnitId = Settings::GetString("ad_unit_interstitial");
    mediation.RewardAdUnitId = Settings::GetString("ad_unit_rewarded");
    mediation.bannerAdUnitId = Settings::GetString("ad_unit_banner");
    mediation.sdkKey = Settings::GetString("ad_mediation_sdk_key");
    mediation.adPlatform = Settings::GetString("ad_mediation_platform");
    // This copy is set without an instance and is taken from the mediation field, so both name the
    // same platform.
    AnalyticsRevenueAds::adPlatform = mediation.adPlatform;

    auto& appOpen = ads.AddComponent<AppOpenAdManager>();
    // Each of the three tiers has an app-open unit and a fallback interstitial; the number in the
    // field matches the number in the setting's name.
    appOpen.ID_TIER_1 = Settings::GetString("ad_unit_app_open_tier1");
    appOpen.ID_TIER_2 = Settings::GetString("ad_unit_app_open_tier2");
    appOpen.ID_TIER_3 = Settings::GetString("ad_unit_app_open_tier3");
    appOpen.ID_INTER_TIER_1 = Settings::GetString("ad_unit_fallback_interstitial_tier1");
    appOpen.ID_INTER_TIER_2 = Settings::GetString("ad_unit_fallback_interstitial_tier2");
    appOpen.ID_INTER_TIER_3 = Settings::GetString("ad_unit_fallback_interstitial_tier3");
    appOpen.testDeviceIds = ListSetting("ad_test_device_ids");

    ads.AddComponent<Sdk_Analytics>();
    // The three components share this object, so one switch brings them up together. A setting
    // assigned after this line would come too late for a driver that reads it as it is created.
    ads.SetActive(true);
}

// The components that video rewards 12 to 16 and 21 land on.
void BuildRewardReceivers(World& world, Done_GameController& c, GameObject& canvas) {
    // Without a UI controller the lucky boxes are left out altogether, while SuperAds is still
    // made.
    if (UIcontroler* ui = c.UIcontrol) {
        auto& boxes = MakeForm<FormLuckyBox>(world, "FormLuckyBox", canvas);
        const scene::LuckyBoxData tables = scene::LuckyBoxData::Load();
        // Kinds run from 0 to 4 and are appended in that order, so in a list that starts empty the
        // index equals the kind: kind 3 is the object LuckyBox3 at index 3. The tables are loaded
        // once and applied to each box by the same number.
        for (int kind = 0; kind < 5; ++kind) {
            auto& box = Child(world, "LuckyBox" + std::to_string(kind), boxes.gameObject()).AddComponent<OpenLuckyBox>();
            tables.ApplyTo(kind, box);
            box.controller = &c;
            box.UI = ui;
            boxes.LuckyBox.push_back(&box);
        }
        ui->formLuckyBox = &boxes;
        // Comes after the loop, so the form it receives already holds its five boxes.
        LuckyBoxScene::Build(world, c, boxes);
    }
    Child(world, "SuperAds", canvas).AddComponent<SuperAds>();
}

}  // namespace

void ServicesScene::Build(World& world, Done_GameController& c, GameObject& services,
                          GameObject& canvas, PopupPaper* language) {
    // Comes first, so the modules have their folders before any driver is switched on.
    ConfigureStandIns(world);
    BuildDrivers(world, services);
    BuildRewardReceivers(world, c, canvas);

    auto& facade = services.AddComponent<Dorv_Interface>();
    facade.language = language;
    // The UI and watch pointers are read out of the controller at this moment, so those controller
    // fields must be filled before this runs; a later change there does not reach the facade.
    facade.UI = c.UIcontrol.get();
    facade.controller = &c;
    facade.watch = c.watchToEarnCoin.get();
    // Looks on the same services object, so the ControlSkin has to be added there before this
    // step.
    facade.controlSkin = services.GetComponent<ControlSkin>();
    facade.gold = Sound(world, "gold", services);
    facade.muathanhcong = Sound(world, "muathanhcong", services);
    BuildGameServices(world, facade, services, canvas);
    BuildPromotion(world, facade, services, canvas);
    SocialScene::Build(world, services, canvas, language);
}

}  // namespace scene
