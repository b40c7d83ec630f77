/*
 * Loads the fighter and transformer tables and builds the two hangar screens with their popups.
 * Build reads the JSON first, because the screens take the fighter names and the number of pips
 * from the loaded records. Hangar and Transformers then lay out one screen each around a carousel
 * from MakeCarousel, and smaller helpers add the lock popup, the card draw, the shortage popup,
 * the home button and the gem prompt. The helpers store the objects in the fields of the forms and
 * wire clicks to their methods through a Ref. OnTop runs last, as it raises screens above those
 * just added.
 */
#include "scene/screens/HangarScene.h"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/FormBuyMoreCardTransformer.h"
#include "progression/FormShopCoin.h"
#include "progression/FormCardTransform.h"
#include "progression/FormFighter.h"
#include "progression/FormEarnGift.h"
#include "progression/FormLockBuyFighter.h"
#include "progression/FormOpenBoxOrCard.h"
#include "progression/FormTranformer.h"
#include "scene/SceneParts.h"
#include "scene/screens/ScreenLayout.h"
#include "scene/screens/ShopScene.h"
#include "screens/FireAnim.h"
#include "screens/FormBoss.h"
#include "screens/FormMenuHome.h"
#include "screens/FormMiniShop.h"
#include "screens/FormNotification.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/TutorialUpgradeFighter1.h"
#include "screens/UIcontroler.h"

using namespace platform;
using nlohmann::json;

namespace scene {

namespace {

// Both tables accept a "fighter" from 0 to one below this. The colours in kFighterGlow, the
// type1..type7 test and the wording of the log messages have to change with it.
constexpr int kFighters = 7;
constexpr const char* kFighterTable = "Fighters";
constexpr const char* kTransformerTable = "Transformers";

const Color kCyan(0.55f, 0.9f, 1.0f);
const Color kPanel(0.1f, 0.12f, 0.3f, 0.92f);
const Color kBlue(0.3f, 0.5f, 0.85f);
const Color kPurple(0.55f, 0.35f, 0.8f);
const Color kOrange(0.85f, 0.5f, 0.2f);
const Color kGrey(0.4f, 0.4f, 0.45f);
const Color kDim(0.0f, 0.0f, 0.0f, 0.75f);

const std::array<Color, kFighters> kFighterGlow = {Color(0.9f, 0.3f, 0.3f, 0.35f), Color(0.3f, 0.5f, 0.95f, 0.35f),
                                                   Color(0.3f, 0.85f, 0.4f, 0.35f), Color(0.95f, 0.8f, 0.3f, 0.35f),
                                                   Color(0.7f, 0.35f, 0.9f, 0.35f), Color(0.95f, 0.95f, 0.95f, 0.35f),
                                                   Color(0.95f, 0.55f, 0.2f, 0.35f)};

// --- The tables -------------------------------------------------------------------------------

std::optional<json> ParseTable(const std::string& text, const std::string& file, const char* what) {
    // json::parse throws on malformed text. The catch turns that into one log line and an empty
    // result, so callers only have to test the optional.
    try {
        return json::parse(text);
    } catch (const std::exception& e) {
        Log::Error(what, " table ", file, ": not readable (", e.what(), "); nothing of it is offered");
        return std::nullopt;
    }
}

// The records' index from their "fighter" field; -1 for a bad one, which is logged.
int RecordIndex(const json& row, size_t position, const std::string& file, const char* what) {
    // Points at the field only when the row is an object that has it; otherwise it is null, which
    // the next test looks at first.
    const json* index = row.is_object() && row.contains("fighter") ? &row["fighter"] : nullptr;
    // The order of the tests matters: the pointer, then the type, then the range. 3 is accepted as
    // fighter 3, while 7, -1, 2.5 and "3" as a string give -1 and the caller skips the record.
    if (!index || !index->is_number_integer() || index->get<int>() < 0 || index->get<int>() >= kFighters) {
        Log::Error(what, " table ", file, ": record ", position, " names no fighter 0..6; it is skipped");
        return -1;
    }
    return index->get<int>();
}

// Used for messages only, "Fighters" giving "data/Fighters.json"; Resources::LoadText is given the
// bare table name.
std::string FileName(const char* table) { return "data/" + std::string(table) + ".json"; }

}  // namespace

// Copies the table into the hangar record by record, so a bad record costs only its own fighter.
// Text that cannot be parsed changes nothing in the hangar. The upgrade data of a record is
// collected in a local Strength_Player and stored only once the whole record has been read.
void HangarScene::LoadFighters(FormFighter& hangar, const std::string& text, const std::string& file) {
    const std::optional<json> doc = ParseTable(text, file, "Fighter");
    if (!doc) return;
    // Optional: when the key is missing or not an integer, the hangar keeps the value it has.
    if (doc->contains("PriceVideoGem") && (*doc)["PriceVideoGem"].is_number_integer())
        hangar.PriceVideoGem = (*doc)["PriceVideoGem"].get<int>();
    // A missing "fighters" key gives an empty list, and the check at the end then logs all seven
    // fighters.
    const json rows = doc->value("fighters", json::array());
    std::array<bool, kFighters> seen{};
    for (size_t n = 0; n < rows.size(); ++n) {
        const int i = RecordIndex(rows[n], n, file, "Fighter");
        if (i < 0) continue;
        // Set before the fields are read, so a faulty record is logged once for its real error and
        // not again as missing. When two records name the same fighter, the later one replaces the
        // earlier.
        seen[i] = true;
        FormFighter::Strength_Player r;
        try {
            const json& row = rows[n];
            // at() throws for a missing key and get() for a type it cannot convert, such as a
            // string for a price; both end in the catch below. nameFighter, levelToActiveFighter
            // and PriceVideoCoin are written straight into the hangar, so they stay even when a
            // later field of the record fails.
            hangar.nameFighter[i] = row.at("name").get<std::string>();
            hangar.levelToActiveFighter[i] = row.at("levelToActiveFighter").get<int>();
            hangar.PriceVideoCoin[i] = row.at("PriceVideoCoin").get<int>();
            r.isBuyByGem = row.at("isBuyByGem").get<bool>();
            r.priceGold = row.at("priceGold").get<int>();
            r.max_LimitLv = row.at("max_LimitLv").get<int>();
            r.max_power = row.at("max_power").get<int>();
            r.fistLvUpgradeLvMax = row.at("fistLvUpgradeLvMax").get<int>();
            r.firstLvUpgradePower = row.at("firstLvUpgradePower").get<int>();
            r.DameSkin = row.at("DameSkin").get<float>();
            r.Basic_CP = row.at("Basic_CP").get<std::vector<int>>();
            // Steps are rows of [price, "gold" or "gem", videos].
            auto steps = [&](const char* name, std::vector<int>& price, std::vector<bool>& gem, std::vector<int>& videos) {
                // Appends to three lists in step, so that index k of price, gem and videos
                // describes the same upgrade step. A row [500, "gem", 3] adds 500, true and 3.
                for (const json& step : row.at(name)) {
                    const std::string currency = step.at(1).get<std::string>();
                    // The match is exact, so "Gold" throws as well. That drops the steps of the
                    // whole record instead of offering one in the wrong currency.
                    if (currency != "gold" && currency != "gem")
                        throw std::runtime_error(std::string(name) + " names the currency \"" + currency + "\"");
                    price.push_back(step.at(0).get<int>());
                    gem.push_back(currency == "gem");
                    videos.push_back(step.at(2).get<int>());
                }
            };
            steps("limitSteps", r.price_limitlv, r.isGemprice_limitlv, r.CountVideoLimitLv);
            steps("powerSteps", r.price_power, r.isGemPrice_power, r.CountVideoPower);
        } catch (const std::exception& e) {
            Log::Error("Fighter table ", file, ": fighter ", i, ": ", e.what(), "; its steps are not offered");
            // Clears what an earlier record of the same fighter or an earlier load may have left,
            // so that no old steps stand in for an entry that failed.
            hangar.strength_player[i] = FormFighter::Strength_Player{};
            continue;
        }
        // Stored before CheckRecord, which is given only the index and the file name and not the
        // local record.
        hangar.strength_player[i] = std::move(r);
        hangar.CheckRecord(i, file);
    }
    // Reports the fighters that no record named, which includes those whose record was skipped for
    // a bad index.
    for (int i = 0; i < kFighters; ++i)
        if (!seen[i]) Log::Error("Fighter table ", file, ": no record of fighter ", i, "; its steps are not offered");
}

// Reads like LoadFighters but writes directly into infoTranforms, so a record that fails halfway
// has already changed some fields. What marks it as failed is checked = false, set in each failure
// case: text that does not parse, a record that throws and a fighter without a record.
void HangarScene::LoadTransformers(FormTranformer& transformers, const std::string& text, const std::string& file) {
    const std::optional<json> doc = ParseTable(text, file, "Transformer");
    if (!doc) {
        for (auto& info : transformers.infoTranforms) info.checked = false;
        return;
    }
    const json rows = doc->value("transformers", json::array());
    std::array<bool, kFighters> seen{};
    for (size_t n = 0; n < rows.size(); ++n) {
        const int i = RecordIndex(rows[n], n, file, "Transformer");
        if (i < 0) continue;
        seen[i] = true;
        FormTranformer::InfoTranform& info = transformers.infoTranforms[i];
        try {
            const json& row = rows[n];
            const std::string type = row.at("typeTranform").get<std::string>();
            // The length is tested first, so that type[4] exists and "type10" is refused. "type3"
            // passes and becomes '3' - '1' = 2 below.
            if (type.size() != 5 || type.compare(0, 4, "type") != 0 || type[4] < '1' || type[4] > '7')
                throw std::runtime_error("typeTranform \"" + type + "\" is not type1..type7");
            info.typeTranform = static_cast<FormTranformer::TypeTranform>(type[4] - '1');
            info.priceCard = row.at("priceCard").get<int>();
            info.dameIncreaseAfterUnlock = row.at("dameIncreaseAfterUnlock").get<int>();
            info.dameIncreeseEachCardUpgrade = row.at("dameIncreeseEachCardUpgrade").get<int>();
            info.maxLevelTranformer = row.at("maxLevelTranformer").get<int>();
            info.cardToUpgrade = row.at("cardToUpgrade").get<std::vector<int>>();
        } catch (const std::exception& e) {
            Log::Error("Transformer table ", file, ": fighter ", i, ": ", e.what(), "; it is not offered");
            info.checked = false;
            continue;
        }
        transformers.CheckRecord(i, file);
    }
    for (int i = 0; i < kFighters; ++i)
        if (!seen[i]) {
            Log::Error("Transformer table ", file, ": no record of fighter ", i, "; it is not offered");
            transformers.infoTranforms[i].checked = false;
        }
}

namespace {

// --- The carousels ------------------------------------------------------------------------



// A pip row of `count` pips along `row`, each pip with its fill as its first child.
void PipRow(World& world, GameObject& row, int count) {
    // The width comes from the row's RectTransform, so the row must have its size already. For a
    // row 880 wide and 10 pips the step is 88: pips are 70.4 wide, fills 64.4, and the centres run
    // from -396 to 396. count is a divisor and must be at least 1.
    const float width = RectTransform::Of(row).sizeDelta().x;
    const float step = width / static_cast<float>(count);
    for (int k = 0; k < count; ++k) {
        const float x = -width / 2 + step * (static_cast<float>(k) + 0.5f);
        Image& pip = CentredPicture(world, "Pip" + std::to_string(k), row, {x, 0}, {step * 0.8f, 34}, "", Color(0.2f, 0.2f, 0.3f));
        CentredPicture(world, "Fill", pip.gameObject(), {0, 0}, {step * 0.8f - 6, 28}, "", kCyan);
    }
}

// What the two carousels share: the seven models with their glows and names, the mini row,
// the arrows.
struct Carousel {
    // Index k is fighter k in all four arrays: big holds the models, mini the plain small
    // pictures, mini2 the framed ones and tag the coloured strips under the models.
    std::array<Ref<GameObject>, kFighters> big, mini, mini2, tag;
    Ref<GameObject> top, mid, bot, previous, next;
};

Carousel MakeCarousel(World& world, GameObject& stage, GameObject& miniRow, const FormFighter& hangar,
                      const std::function<void(int)>& choose) {
    // Called once for each hangar, so the two screens have separate objects. choose receives the
    // fighter's index when a mini picture is clicked. The hangar form supplies the names for the
    // transformer screen as well.
    Carousel c;
    // Created before the models, so glows, rings and names come earlier among the stage's children
    // and draw behind them. Each of the three gets exactly one child per fighter in the loop
    // below, so child k belongs to fighter k; an extra child added to one of them would shift
    // that.
    c.top = &CentredRect(world, "topPlayer", stage, {0, 0}, {700, 560});
    c.mid = &CentredRect(world, "midPlayer", stage, {0, 0}, {700, 560});
    c.bot = &CentredRect(world, "botPlayer", stage, {0, 0}, {700, 560});
    for (int k = 0; k < kFighters; ++k) {
        const std::string n = std::to_string(k);
        CentredPicture(world, "Glow" + n, *c.bot, {0, 0}, {560, 560}, "circle", kFighterGlow[k], false);
        CentredPicture(world, "Ring" + n, *c.mid, {0, -210}, {460, 90}, "circle", Color(1, 1, 1, 0.15f), false);
        GameObject& title = CentredRect(world, "Name" + n, *c.top, {0, 262}, {640, 56}, false);
        Text& t = title.AddComponent<Text>();
        // Read once, while building, so the fighter table has to be loaded before.
        t.SetText(hangar.nameFighter[k]);
        t.SetFontSize(54);
        t.SetAlignment(TextAlign::MiddleCenter);
        t.SetResizeTextForBestFit(true);
        t.SetResizeTextMaxSize(54);
        t.SetColor(kGold);
        c.big[k] = &CentredPicture(world, "Model" + n, stage, {0, -10}, {380, 380}, kFighterSprites[k], kWhite, false).gameObject();
        c.tag[k] = &CentredPicture(world, "Tag" + n, stage, {0, -250}, {300, 16}, "", kFighterGlow[k], false).gameObject();
        // Centres the seven pictures on fighter 3: x runs from -420 through 0 to 420, and pictures
        // 110 wide leave gaps of 30.
        const float x = static_cast<float>(k - 3) * 140.0f;
        Image& mini = CentredPicture(world, "Mini" + n, miniRow, {x, 0}, {110, 110}, kFighterSprites[k], Color(1, 1, 1, 0.55f));
        c.mini[k] = &mini.gameObject();
        // Lies over the plain picture of the same fighter, larger, in full colour and with a gold
        // bar below. The Button is on the plain picture only.
        Image& mini2 = CentredPicture(world, "Mini2_" + n, miniRow, {x, 0}, {130, 130}, kFighterSprites[k], kWhite, false);
        CentredPicture(world, "Frame", mini2.gameObject(), {0, -62}, {120, 8}, "", kGold);
        c.mini2[k] = &mini2.gameObject();
        auto& button = mini.gameObject().AddComponent<Button>();
        // The listener takes copies of choose and k, because the function passed in may be a
        // temporary of the caller and the click comes after this loop has ended.
        button.onClick.AddListener([choose, k] { choose(k); });
    }
    return c;
}

template <class Form>
void TakeCarousel(Form& form, const Carousel& c) {
    // A template, because it relies only on both forms having these field names. Refs are copied,
    // so the form and the carousel point at the same objects.
    for (int k = 0; k < kFighters; ++k) {
        form.typeplayer_2_type[k] = c.big[k];
        form.typeplayer_mini[k] = c.mini[k];
        form.typeplayer_mini2[k] = c.mini2[k];
        form.giamaybay[k] = c.tag[k];
    }
    form.topPlayer = c.top;
    form.midPlayer = c.mid;
    form.botPlayer = c.bot;
}

// --- The fighter hangar ---------------------------------------------------------------------

void Hangar(World& world, Done_GameController& c, UIcontroler& ui, FormFighter& f, FormLockBuyFighter& lock) {
    // Needs the fighter records for the names and the pip counts. It must run before Transformers,
    // which borrows BackGroundFighter, and before FighterRingScene, which hooks onto Next,
    // Previous, the mini pictures and fireanim.
    f.controller = &c;
    f.uIcontroler = &ui;
    f.language = c.language;
    // The hangar's stage stands under the screen: shown with it, and on the way home from a
    // skin test flight.
    const Layout l = BuildLayout(world, f.gameObject(), {
        {"BackGroundFighter", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.03f, 0.05f, 0.14f), 48, false},
        {"imagePlane", "", Anchor::Middle, 0, 420, 940, 640, Kind::Picture, "panel", Color(0.08f, 0.1f, 0.25f), 48, false},
        {"HangarTitle", "", Anchor::Top, 0, -200, 520, 100, Kind::Text, "FighterTitle", kWhite, 66},
        {"CloseHangar", "", Anchor::Top, -355, -200, 220, 110, Kind::Button, "close", kOrange, 44},
        {"ToTransformers", "", Anchor::Top, 345, -200, 240, 110, Kind::Button, "Transform", kPurple, 44},
        {"TransformersNote", "ToTransformers", Anchor::Top, 105, -10, 44, 44, Kind::Picture, "red dot", kWhite, 48, false},
        {"Stage", "", Anchor::Middle, 0, 420, 700, 560, Kind::Panel},
        {"Previous", "", Anchor::Middle, -405, 420, 120, 150, Kind::Button, "", kBlue},
        {"PreviousArrow", "Previous", Anchor::Fill, 0, 0, 0, 0, Kind::Label, "<", kWhite, 80},
        {"Next", "", Anchor::Middle, 405, 420, 120, 150, Kind::Button, "", kBlue},
        {"NextArrow", "Next", Anchor::Fill, 0, 0, 0, 0, Kind::Label, ">", kWhite, 80},
        {"MiniRow", "", Anchor::Middle, 0, 40, 1000, 140, Kind::Panel},
        // Owned: the stats, ending above the banner ad on a 9:16 screen.
        {"streng", "", Anchor::Middle, 0, -415, 940, 750, Kind::Picture, "panel", kPanel},
        {"LimitTitle", "streng", Anchor::Top, -250, -50, 440, 70, Kind::Text, "LimitLv", kWhite, 46},
        {"limitLv", "streng", Anchor::Top, 300, -50, 260, 70, Kind::Label, "10/10", kCyan, 46},
        {"limitlv_image", "streng", Anchor::Top, 0, -115, 880, 40, Kind::Panel},
        {"upgrade_lv", "streng", Anchor::Top, -230, -225, 440, 150, Kind::Button, "", kGreen},
        {"LimitCaption", "upgrade_lv", Anchor::Top, 0, -42, 410, 60, Kind::Text, "UpgradeByCoin", kWhite, 38},
        {"ImageLimitLv", "upgrade_lv", Anchor::Bottom, -90, 45, 56, 56, Kind::Picture, "gold coin"},
        {"price_limitLv", "upgrade_lv", Anchor::Bottom, 40, 45, 200, 60, Kind::Label, "0", kGold, 44},
        {"ILIMIT", "upgrade_lv", Anchor::Top, 205, -10, 44, 44, Kind::Picture, "red dot", kWhite, 48, false},
        {"TutorialLimit", "upgrade_lv", Anchor::Bottom, 170, -20, 70, 70, Kind::Picture, "hand", kWhite, 48, false},
        {"maxbtn_lv", "streng", Anchor::Top, -230, -225, 440, 150, Kind::Picture, "button", kGrey, 48, false},
        {"LimitMax", "maxbtn_lv", Anchor::Fill, 0, 0, 0, 0, Kind::Label, "MAX", kGold, 64},
        {"LimitVideo", "streng", Anchor::Top, 230, -225, 440, 150, Kind::Button, "", kBlue},
        {"LimitVideoCaption", "LimitVideo", Anchor::Top, 0, -42, 410, 60, Kind::Text, "UpgradeByVideo", kWhite, 38},
        {"LimitVideoIcon", "LimitVideo", Anchor::Bottom, -60, 45, 60, 50, Kind::Picture, "video", kWhite},
        {"Price_Video_LimitLv", "LimitVideo", Anchor::Bottom, 50, 45, 120, 60, Kind::Label, "0", kWhite, 44},
        {"PowerTitle", "streng", Anchor::Top, -250, -345, 440, 70, Kind::Text, "Power", kWhite, 46},
        {"power", "streng", Anchor::Top, 300, -345, 260, 70, Kind::Label, "10/10", kCyan, 46},
        {"power_image", "streng", Anchor::Top, 0, -410, 880, 40, Kind::Panel},
        {"upgrade_pow", "streng", Anchor::Top, -230, -525, 440, 150, Kind::Button, "", kGreen},
        {"PowerCaption", "upgrade_pow", Anchor::Top, 0, -42, 410, 60, Kind::Text, "UpgradeByCoin", kWhite, 38},
        {"ImagePower", "upgrade_pow", Anchor::Bottom, -90, 45, 56, 56, Kind::Picture, "gold coin"},
        {"price_power", "upgrade_pow", Anchor::Bottom, 40, 45, 200, 60, Kind::Label, "0", kGold, 44},
        {"IPOWER", "upgrade_pow", Anchor::Top, 205, -10, 44, 44, Kind::Picture, "red dot", kWhite, 48, false},
        {"TutorialPower", "upgrade_pow", Anchor::Bottom, 170, -20, 70, 70, Kind::Picture, "hand", kWhite, 48, false},
        {"maxbtn_pow", "streng", Anchor::Top, -230, -525, 440, 150, Kind::Picture, "button", kGrey, 48, false},
        {"PowerMax", "maxbtn_pow", Anchor::Fill, 0, 0, 0, 0, Kind::Label, "MAX", kGold, 64},
        {"PowerVideo", "streng", Anchor::Top, 230, -525, 440, 150, Kind::Button, "", kBlue},
        {"PowerVideoCaption", "PowerVideo", Anchor::Top, 0, -42, 410, 60, Kind::Text, "UpgradeByVideo", kWhite, 38},
        {"PowerVideoIcon", "PowerVideo", Anchor::Bottom, -60, 45, 60, 50, Kind::Picture, "video", kWhite},
        {"Price_Video_power", "PowerVideo", Anchor::Bottom, 50, 45, 120, 60, Kind::Label, "0", kWhite, 44},
        // Low enough that the power step's hint hand stays off them.
        {"Fighter_CP", "streng", Anchor::Bottom, -230, 80, 440, 70, Kind::Label, "", kWhite, 40},
        {"FighterVip", "Fighter_CP", Anchor::Bottom, 0, -25, 470, 40, Kind::Label, "", kCyan, 32, false},
        {"Total_CP", "streng", Anchor::Bottom, 230, 80, 440, 70, Kind::Label, "", kWhite, 40},
        {"TotalVip", "Total_CP", Anchor::Bottom, 0, -25, 470, 40, Kind::Label, "", kCyan, 32, false},
        // Not owned: the purchase.
        {"buy_plane", "", Anchor::Middle, 0, -415, 940, 750, Kind::Picture, "panel", kPanel, 48, false},
        {"LockTitle", "buy_plane", Anchor::Top, 0, -110, 900, 90, Kind::Text, "LockFighterTitle", kWhite, 58},
        {"BuyFighter", "buy_plane", Anchor::Middle, 0, 0, 600, 200, Kind::Button, "", kGreen},
        {"BuyCaption", "BuyFighter", Anchor::Top, 0, -50, 560, 70, Kind::Text, "Buyfighter", kWhite, 48},
        {"BieuTuongMua", "BuyFighter", Anchor::Bottom, -110, 55, 64, 64, Kind::Picture, "gold coin"},
        {"priceGoldPlane", "BuyFighter", Anchor::Bottom, 40, 55, 260, 70, Kind::Label, "0", kGold, 50},
        {"NOTEBUYFIGHTER", "BuyFighter", Anchor::Top, 285, -10, 44, 44, Kind::Picture, "red dot", kWhite, 48, false},
    });
    // The layout rows and the lookups below are tied by name alone, so renaming a row means
    // changing its lookup, its OnClick and the rows that name it as their parent.
    f.BackGroundFighter = &l["BackGroundFighter"];
    f.imagePlane = &l["imagePlane"];
    GameObject& miniRow = l["MiniRow"];
    const Ref<FormFighter> self(&f);
    const Carousel carousel = MakeCarousel(world, l["Stage"], miniRow, f, [self](int k) {
        if (self) self->ChosenPlayer(k);
    });
    TakeCarousel(f, carousel);
    f.Previous = &l["Previous"];
    f.Next = &l["Next"];
    f.streng = &l["streng"];
    f.buy_plane = &l["buy_plane"];
    f.priceGoldPlane = &l.TextOf("priceGoldPlane");
    f.BieuTuongMua = &l.ImageOf("BieuTuongMua");
    f.limitLv = &l.TextOf("limitLv");
    f.power = &l.TextOf("power");
    f.price_limitLv = &l.TextOf("price_limitLv");
    f.price_power = &l.TextOf("price_power");
    f.Price_Video_LimitLv = &l.TextOf("Price_Video_LimitLv");
    f.Price_Video_power = &l.TextOf("Price_Video_power");
    f.Fighter_CP = &l.TextOf("Fighter_CP");
    f.Total_CP = &l.TextOf("Total_CP");
    f.ImageLimitLv = &l.ImageOf("ImageLimitLv");
    f.ImagePower = &l.ImageOf("ImagePower");
    f.upgrade_lv = &l["upgrade_lv"];
    f.upgrade_pow = &l["upgrade_pow"];
    f.maxbtn_lv = &l["maxbtn_lv"];
    f.maxbtn_pow = &l["maxbtn_pow"];
    f.ILIMIT = &l["ILIMIT"];
    f.IPOWER = &l["IPOWER"];
    f.NOTEBUYFIGHTER = &l["NOTEBUYFIGHTER"];
    // Entry 0 is the hand at the power button and entry 1 the hand at the limit button, the
    // reverse of their order on the screen.
    f.TutorialStep = {&l["TutorialPower"], &l["TutorialLimit"]};
    f.limitlv_image = &l["limitlv_image"];
    f.power_image = &l["power_image"];
    // One row of pips serves all fighters, so it gets as many as the highest maximum in the table:
    // with maxima of 20 and 40 it has 40. Starting from kStartStat keeps the row at least that
    // long when records are missing and hold default values.
    int mostLimit = FormFighter::kStartStat, mostPower = FormFighter::kStartStat;
    for (const auto& r : f.strength_player) {
        mostLimit = std::max(mostLimit, r.max_LimitLv);
        mostPower = std::max(mostPower, r.max_power);
    }
    PipRow(world, l["limitlv_image"], mostLimit);
    PipRow(world, l["power_image"], mostPower);
    // Only attached here; FighterRingScene::Build sets its UI and isShopFighter.
    f.fireanim = &l["Stage"].AddComponent<FireAnim>();

    l.OnClick("CloseHangar", [self] {
        if (self) self->Close();
    });
    l.OnClick("Previous", [self] {
        if (self) self->PreviousPlayer();
    });
    l.OnClick("Next", [self] {
        if (self) self->NextPlayer();
    });
    l.OnClick("upgrade_lv", [self] {
        if (self) self->Upgrade_limitlv();
    });
    l.OnClick("upgrade_pow", [self] {
        if (self) self->Upgrade_power();
    });
    // The two video buttons go to the BeforeCheck methods, while the coin buttons call the upgrade
    // methods directly.
    l.OnClick("LimitVideo", [self] {
        if (self) self->BeforeCheckUpgradeLimitLv();
    });
    l.OnClick("PowerVideo", [self] {
        if (self) self->BeforeCheckUpgradePower();
    });
    l.OnClick("BuyFighter", [self] {
        if (self) self->BuyByGold();
    });
    const Ref<UIcontroler> wiring(&ui);
    // Looks up the transformer screen at click time, so it opens the one the UIcontroler then
    // holds; with none, the click does nothing.
    l.OnClick("ToTransformers", [wiring] {
        if (wiring && wiring->formTranformer) wiring->formTranformer->Open();
    });
    // Entry 1 is the dot on the button to the transformers. Entry 0, on the home screen, is set by
    // HomeButton.
    f.NoteUpgrade[1] = &l["TransformersNote"];
    (void)lock;
}

// --- The transformers -------------------------------------------------------------------------

void Transformers(World& world, Done_GameController& c, UIcontroler& ui, FormTranformer& t, const FormFighter& hangar) {
    // Follows Hangar and uses the same field names, but has a single upgrade row, where power
    // stands for the transformer's level. priceGoldPlane and BuyByGold keep their names too,
    // although the panel here is the purchase with cards.
    t.controller = &c;
    t.uIcontroler = &ui;
    t.language = c.language;
    const Layout l = BuildLayout(world, t.gameObject(), {
        {"Backdrop", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.05f, 0.03f, 0.14f)},
        {"imagePlane", "", Anchor::Middle, 0, 420, 940, 640, Kind::Picture, "panel", Color(0.14f, 0.08f, 0.25f), 48, false},
        {"TransformTitle", "", Anchor::Top, 0, -200, 520, 100, Kind::Text, "TransfomerTitle", kWhite, 66},
        {"BackToHangar", "", Anchor::Top, -400, -200, 230, 110, Kind::Button, "Tutorial_BackUpgrade", kOrange, 44},
        {"Stage", "", Anchor::Middle, 0, 420, 700, 560, Kind::Panel},
        {"Previous", "", Anchor::Middle, -405, 420, 120, 150, Kind::Button, "", kBlue},
        {"PreviousArrow", "Previous", Anchor::Fill, 0, 0, 0, 0, Kind::Label, "<", kWhite, 80},
        {"Next", "", Anchor::Middle, 405, 420, 120, 150, Kind::Button, "", kBlue},
        {"NextArrow", "Next", Anchor::Fill, 0, 0, 0, 0, Kind::Label, ">", kWhite, 80},
        {"MiniRow", "", Anchor::Middle, 0, 40, 1000, 140, Kind::Panel},
        // The card line, under both panels.
        {"CardLine", "", Anchor::Middle, 0, -150, 1020, 130, Kind::Picture, "panel", kPanel},
        {"ImgAddCard", "CardLine", Anchor::Middle, -430, 0, 80, 110, Kind::Picture, ""},
        {"textUpdateCard", "CardLine", Anchor::Middle, -320, 0, 120, 70, Kind::Label, "0", kGold, 50},
        {"dameEachUpgrade", "CardLine", Anchor::Middle, -130, 0, 220, 110, Kind::Label, "", kCyan, 36},
        {"dameAllBuyTransform", "CardLine", Anchor::Middle, 120, 0, 260, 70, Kind::Label, "", kWhite, 38},
        {"AddCards", "CardLine", Anchor::Middle, 390, 0, 220, 100, Kind::Button, "TransformerCard", kPurple, 34},
        // Owned: the level, ending above the banner ad on a 9:16 screen.
        {"streng", "", Anchor::Middle, 0, -515, 1020, 580, Kind::Picture, "panel", kPanel},
        {"LevelTitle", "streng", Anchor::Top, -250, -70, 440, 70, Kind::Text, "Level", kWhite, 46},
        {"power", "streng", Anchor::Top, 330, -70, 260, 70, Kind::Label, "0/0", kCyan, 46},
        {"power_image", "streng", Anchor::Top, 0, -150, 940, 40, Kind::Panel},
        {"upgrade_pow", "streng", Anchor::Top, 0, -285, 520, 170, Kind::Button, "", kGreen},
        {"UpgradeCaption", "upgrade_pow", Anchor::Top, 0, -45, 490, 60, Kind::Text, "UpgradebyGem", kWhite, 38},
        {"ImagePower", "upgrade_pow", Anchor::Bottom, -80, 48, 50, 66, Kind::Picture, ""},
        {"price_power", "upgrade_pow", Anchor::Bottom, 40, 48, 160, 60, Kind::Label, "0", kGold, 44},
        {"maxbtn_pow", "streng", Anchor::Top, 0, -285, 520, 170, Kind::Picture, "button", kGrey, 48, false},
        {"LevelMax", "maxbtn_pow", Anchor::Fill, 0, 0, 0, 0, Kind::Label, "MAX", kGold, 64},
        {"VideoGroup", "streng", Anchor::Top, 0, -435, 400, 90, Kind::Panel, "", kWhite, 48, false},
        {"Price_Video_power", "VideoGroup", Anchor::Fill, 0, 0, 0, 0, Kind::Label, "", kWhite, 40},
        {"Fighter_CP", "streng", Anchor::Bottom, -250, 50, 470, 60, Kind::Label, "", kWhite, 36},
        {"Total_CP", "streng", Anchor::Bottom, 250, 50, 470, 60, Kind::Label, "", kWhite, 36},
        // Not owned yet: the purchase with cards.
        {"buy_plane", "", Anchor::Middle, 0, -515, 1020, 580, Kind::Picture, "panel", kPanel, 48, false},
        {"LockTitle", "buy_plane", Anchor::Top, 0, -100, 900, 90, Kind::Text, "UnlockThisTransformer", kWhite, 54},
        {"BuyTransformer", "buy_plane", Anchor::Middle, 0, -20, 600, 200, Kind::Button, "", kGreen},
        {"BuyCaption", "BuyTransformer", Anchor::Top, 0, -50, 560, 70, Kind::Text, "OpenTransformer", kWhite, 46},
        {"BieuTuongMua", "BuyTransformer", Anchor::Bottom, -100, 55, 56, 74, Kind::Picture, ""},
        {"priceGoldPlane", "BuyTransformer", Anchor::Bottom, 40, 55, 200, 70, Kind::Label, "0", kGold, 50},
    });
    t.imagePlane = &l["imagePlane"];
    // The hangar's own object and not a second one, so Hangar must have set it before; what either
    // screen does to it shows in both.
    t.BackGroundFighter = hangar.BackGroundFighter;
    const Ref<FormTranformer> self(&t);
    TakeCarousel(t, MakeCarousel(world, l["Stage"], l["MiniRow"], hangar, [self](int k) {
        if (self) self->ChosenPlayer(k);
    }));
    t.Previous = &l["Previous"];
    t.Next = &l["Next"];
    t.streng = &l["streng"];
    t.buy_plane = &l["buy_plane"];
    t.priceGoldPlane = &l.TextOf("priceGoldPlane");
    t.BieuTuongMua = &l.ImageOf("BieuTuongMua");
    t.power = &l.TextOf("power");
    t.price_power = &l.TextOf("price_power");
    t.Price_Video_power = &l.TextOf("Price_Video_power");
    t.textUpdateCard = &l.TextOf("textUpdateCard");
    t.dameEachUpgrade = &l.TextOf("dameEachUpgrade");
    t.dameAllBuyTransform = &l.TextOf("dameAllBuyTransform");
    t.Fighter_CP = &l.TextOf("Fighter_CP");
    t.Total_CP = &l.TextOf("Total_CP");
    t.power_image = &l["power_image"];
    t.upgrade_pow = &l["upgrade_pow"];
    t.maxbtn_pow = &l["maxbtn_pow"];
    t.ImagePower = &l.ImageOf("ImagePower");
    t.ImgAddCard = &l.ImageOf("ImgAddCard");
    // Starts at 1 because PipRow divides by the count and records that were not read may hold no
    // level above zero. Records with checked = false are counted too.
    int most = 1;
    for (const auto& info : t.infoTranforms) most = std::max(most, info.maxLevelTranformer);
    PipRow(world, l["power_image"], most);
    // A second FireAnim, apart from the hangar's; FighterRingScene sets isShopFighter to false on
    // this one.
    t.fireanim = &l["Stage"].AddComponent<FireAnim>();

    l.OnClick("BackToHangar", [self] {
        if (self) self->Close();
    });
    l.OnClick("Previous", [self] {
        if (self) self->PreviousPlayer();
    });
    l.OnClick("Next", [self] {
        if (self) self->NextPlayer();
    });
    l.OnClick("upgrade_pow", [self] {
        if (self) self->Upgrade_power();
    });
    l.OnClick("BuyTransformer", [self] {
        if (self) self->BuyByGold();
    });
    l.OnClick("AddCards", [self] {
        if (self) self->AddMoreCardTransformer();
    });
}

// --- The card draw and the popups -------------------------------------------------------------

void CardDraw(World& world, Done_GameController& c, GameObject& canvas, FormTranformer& t) {
    // Uses the form the controller already has, or makes one on the canvas. Either way the layout
    // and the wiring are done here, and the controller ends up pointing at the form.
    FormCardTransform* existing = c.formCardTransform.get();
    FormCardTransform& d = existing ? *existing : MakeForm<FormCardTransform>(world, "FormCardTransform", canvas);
    d.controller = &c;
    d.formTranformer = &t;
    if (c.formMenuHome) d.menuHome = &c.formMenuHome->gameObject();
    const Layout l = BuildLayout(world, d.gameObject(), {
        {"Backdrop", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.05f, 0.03f, 0.14f)},
        {"DrawPanel", "", Anchor::Middle, 0, 0, 940, 1100, Kind::Picture, "panel", kPanel},
        {"DrawTitle", "DrawPanel", Anchor::Top, 0, -110, 860, 100, Kind::Text, "TransformerCard", kWhite, 66},
        {"DrawCard", "DrawPanel", Anchor::Top, 0, -400, 300, 420, Kind::Picture, "TransformerCard", kWhite},
        {"txtUpdateCardOpenByGem", "DrawPanel", Anchor::Bottom, 0, 400, 860, 80, Kind::Label, "", kGold, 48},
        {"OpenByGem", "DrawPanel", Anchor::Bottom, 0, 240, 560, 170, Kind::Button, "", kGreen},
        {"DrawCaption", "OpenByGem", Anchor::Top, 0, -48, 520, 64, Kind::Text, "OpenTransformer", kWhite, 42},
        {"DrawGem", "OpenByGem", Anchor::Bottom, -60, 48, 56, 56, Kind::Picture, "gem"},
        {"DrawPrice", "OpenByGem", Anchor::Bottom, 40, 48, 140, 60, Kind::Label, "30", kCyan, 46},
        {"CloseDraw", "DrawPanel", Anchor::Bottom, 0, 90, 360, 110, Kind::Button, "close", kOrange, 44},
    });
    d.imgBtnOpenByGem = &l.ImageOf("OpenByGem");
    // The names of the two faces the form can give to imgBtnOpenByGem.
    d.sprGreen = "button";
    d.sprGray = "button locked grey";
    d.txtUpdateCardOpenByGem = &l.TextOf("txtUpdateCardOpenByGem");
    const Ref<FormCardTransform> self(&d);
    l.OnClick("OpenByGem", [self] {
        if (self) self->OpenByGem();
    });
    l.OnClick("CloseDraw", [self] {
        if (self) self->Close();
    });
    c.formCardTransform = &d;
}

void ShortagePopup(World& world, Done_GameController& c, GameObject& canvas) {
    // Makes a new form on each call, unlike CardDraw. It stores no label, as its texts are fixed
    // keys; its buttons lead to the daily challenge or the card draw, and it is reached through
    // c.formBuyMoreCardTransformer.
    auto& p = MakeForm<FormBuyMoreCardTransformer>(world, "FormBuyMoreCardTransformer", canvas);
    p.controller = &c;
    const Layout l = BuildLayout(world, p.gameObject(), {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim},
        {"ShortagePanel", "", Anchor::Middle, 0, 0, 900, 760, Kind::Picture, "panel", kPanel},
        {"ShortageText", "ShortagePanel", Anchor::Top, 0, -120, 820, 120, Kind::Text, "NotEnoughTransformer", kWhite, 52},
        {"ToDailyChallenge", "ShortagePanel", Anchor::Middle, 0, 40, 620, 140, Kind::Button, "DailyRaidBoss", kPurple, 44},
        {"ToCardDraw", "ShortagePanel", Anchor::Middle, 0, -130, 620, 140, Kind::Button, "TransformerCard", kGreen, 44},
        {"CloseShortage", "ShortagePanel", Anchor::Bottom, 0, 90, 360, 110, Kind::Button, "close", kOrange, 44},
    });
    const Ref<FormBuyMoreCardTransformer> self(&p);
    l.OnClick("ToDailyChallenge", [self] {
        if (self) self->ClickDailyChallenger();
    });
    l.OnClick("ToCardDraw", [self] {
        if (self) self->ClickCardTransformer();
    });
    l.OnClick("CloseShortage", [self] {
        if (self) self->Close();
    });
    c.formBuyMoreCardTransformer = &p;
}

// Makes the popup, registers it as ui.formLockBuyFighter and returns it. Only lock_text is handed
// to the form, since its wording is not set here.
FormLockBuyFighter& LockPopup(World& world, Done_GameController& c, UIcontroler& ui, GameObject& canvas) {
    auto& p = MakeForm<FormLockBuyFighter>(world, "FormLockBuyFighter", canvas);
    p.controller = &c;
    p.uIcontroler = &ui;
    const Layout l = BuildLayout(world, p.gameObject(), {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim},
        {"LockPanel", "", Anchor::Middle, 0, 0, 860, 520, Kind::Picture, "panel", kPanel},
        {"LockIcon", "LockPanel", Anchor::Top, 0, -90, 90, 90, Kind::Picture, "lock"},
        {"lock_text", "LockPanel", Anchor::Middle, 0, 20, 780, 160, Kind::Label, "", kWhite, 46},
        {"LockOk", "LockPanel", Anchor::Bottom, 0, 90, 360, 110, Kind::Button, "OK", kGreen, 44},
    });
    p.lock_text = &l.TextOf("lock_text");
    const Ref<FormLockBuyFighter> self(&p);
    l.OnClick("LockOk", [self] {
        if (self) self->Close();
    });
    ui.formLockBuyFighter = &p;
    return p;
}

// The home screen's way in, at the left of its progression bar.
void HomeButton(World& world, Done_GameController& c, UIcontroler& ui, FormFighter& f) {
    // A missing home screen and a missing bar end in the same log line. The rest of the hangar is
    // still built, but NoteUpgrade[0] is then not set here.
    FormMenuHome* home = c.formMenuHome.get();
    Transform* bar = home ? home->transform().Find("ProgressionBar") : nullptr;
    if (!bar) {
        Log::Error("Hangar: the home screen has no progression bar; the hangar has no way in");
        return;
    }
    GameObject& barObject = bar->gameObject();
    const Layout l = BuildLayout(world, barObject, {
        {"HangarButton", "", Anchor::Middle, -380, 0, 250, 150, Kind::Button, "Fighter_Invent", kBlue, 40},
        {"HangarNote", "HangarButton", Anchor::Top, 110, -10, 44, 44, Kind::Picture, "red dot", kWhite, 48, false},
    });
    const Ref<FormFighter> hangar(&f);
    l.OnClick("HangarButton", [hangar] {
        if (hangar) hangar->Open();
    });
    f.NoteUpgrade[0] = &l["HangarNote"];
    (void)ui;
}

// The controller's not-enough-gems prompt, which the hangar and the card draw show.
void GemPrompt(World& world, Done_GameController& c) {
    // The prompt is an object the controller already has, and this only fills it. Without one
    // there is nothing to do, and nothing is logged.
    GameObject* prompt = c.buymore2.get();
    if (!prompt) return;
    const Layout l = BuildLayout(world, *prompt, {
        {"GemPromptPanel", "", Anchor::Middle, 0, 0, 760, 420, Kind::Picture, "panel", Color(0.35f, 0.15f, 0.2f)},
        {"BuyMore2Text", "GemPromptPanel", Anchor::Top, 0, -120, 680, 120, Kind::Text, "BuyMore2", kWhite, 56},
        {"BuyMore2Ok", "GemPromptPanel", Anchor::Bottom, 0, 90, 360, 110, Kind::Button, "OK", kGreen, 44},
    });
    const Ref<GameObject> shown(prompt);
    // Empty when there is no UIcontroler or no coin shop; the OK button then just closes the
    // prompt.
    const Ref<FormShopCoin> shop(c.UIcontrol ? c.UIcontrol->FormShopCoin_.get() : nullptr);
    // Short of gems: the shop opens on its gem page.
    l.OnClick("BuyMore2Ok", [shown, shop] {
        // The prompt is put away first, so that it does not stay over the shop page.
        if (shown) shown->SetActive(false);
        if (shop) shop->OpenTab(ShopScene::kGemTab);
    });
    // The prompt existed before this function and may be showing, so it is hidden once its content
    // is in.
    prompt->SetActive(false);
}

// Screens that must draw over the hangar's: the opening show, the reward popup, the gem and
// gold prompts, the toast and the coin bar, in that order.
void OnTop(Done_GameController& c) {
    // Null entries are left out while the list is gathered, so each of these screens may be
    // missing. The order of the pushes becomes the drawing order, with the first at the bottom.
    std::vector<Transform*> tops;
    for (Component* top : std::initializer_list<Component*>{c.formOpenBoxOrCard.get(), c.formEarnGift.get()})
        if (top) tops.push_back(&top->transform());
    if (c.buymore2) tops.push_back(&c.buymore2->transform());
    // The gold prompts that lead to the coin shop (on the canvas, see ShopScene).
    if (FormMiniShop* mini = c.UIcontrol ? c.UIcontrol->formMiniShop.get() : nullptr)
        for (GameObject* prompt : {mini->buymore1.get(), mini->buymore3.get()})
            if (prompt) tops.push_back(&prompt->transform());
    for (Component* top : std::initializer_list<Component*>{c.formNotification.get(), c.formCoinGem.get()})
        if (top) tops.push_back(&top->transform());
    // Each move makes that screen the last child of its parent, so after the loop the last one in
    // the list draws on top. With children X, A, Y, B and the list A, B this gives X, Y, B, A and
    // then X, Y, A, B. Screens under different parents are ordered only among their own siblings.
    for (Transform* top : tops)
        if (top->parent()) top->SetSiblingIndex(top->parent()->childCount() - 1);
}

}  // namespace

// Logs and builds nothing unless the UIcontroler has both hangar forms. Those two already exist
// and are only filled in, while canvas becomes the parent of the popups made here.
void HangarScene::Build(World& world, Done_GameController& c, GameObject& canvas) {
    UIcontroler* ui = c.UIcontrol.get();
    FormFighter* hangar = ui ? ui->formFighter.get() : nullptr;
    FormTranformer* transformers = ui ? ui->formTranformer.get() : nullptr;
    if (!hangar || !transformers) {
        Log::Error("Hangar: the scene has no fighter or transformer screen");
        return;
    }
    const std::string fighterFile = FileName(kFighterTable);
    if (std::optional<std::string> text = Resources::LoadText(kFighterTable))
        LoadFighters(*hangar, *text, fighterFile);
    else
        Log::Error("Fighter table ", fighterFile, ": missing; no fighter can be bought or upgraded");
    const std::string transformerFile = FileName(kTransformerTable);
    if (std::optional<std::string> text = Resources::LoadText(kTransformerTable)) {
        LoadTransformers(*transformers, *text, transformerFile);
    } else {
        Log::Error("Transformer table ", transformerFile, ": missing; no transformer can be bought");
        // Does for a missing file what LoadTransformers does for text it cannot parse. The screens
        // are still built in both cases.
        for (auto& info : transformers->infoTranforms) info.checked = false;
    }

    FormLockBuyFighter& lock = LockPopup(world, c, *ui, canvas);
    Hangar(world, c, *ui, *hangar, lock);
    Transformers(world, c, *ui, *transformers, *hangar);
    CardDraw(world, c, canvas, *transformers);
    ShortagePopup(world, c, canvas);
    HomeButton(world, c, *ui, *hangar);
    GemPrompt(world, c);
    // Gives the boss form an empty child as its dark_background when the field is not set yet, and
    // leaves an existing one alone. Step1 of the upgrade tutorial is treated the same way below.
    if (ui->formBoss && !ui->formBoss->dark_background)
        ui->formBoss->dark_background = &Child(world, "dark_background", ui->formBoss->gameObject(), false);
    if (c.tutorialUpgradeFighter1 && !c.tutorialUpgradeFighter1->Step1)
        c.tutorialUpgradeFighter1->Step1 = &Child(world, "Step1", c.tutorialUpgradeFighter1->gameObject(), false);
    // A sibling added after this call would draw over the screens it raises, so new popups belong
    // above it.
    OnTop(c);
}

}  // namespace scene
