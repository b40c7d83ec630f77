/*
 * Builds the fighter hangar's skins panel and inventory panel and dresses the fighter pictures,
 * starting from the look table that LoadSkins reads. A record is taken whole or refused whole, so
 * after a load a fighter's tungSkin holds two looks or none, and Page tests exactly that. The
 * builders create the objects, hand them to ControlSkin and ControlInventory and wire the buttons.
 * Build needs the ControlSkin instance, the UI controller and the hangar to exist already, and it
 * must load before it calls Panel.
 */
#include "scene/screens/SkinScene.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ControlSkin.h"
#include "progression/FormFighter.h"
#include "progression/FormTranformer.h"
#include "progression/SetSkin.h"
#include "scene/SceneParts.h"
#include "scene/screens/ScreenLayout.h"
#include "screens/ControlInventory.h"
#include "services/Dorv_Interface.h"
#include "screens/UIcontroler.h"

using namespace platform;
using nlohmann::json;

namespace scene {

namespace {

constexpr int kFighters = ControlSkin::kFighters;
constexpr const char* kTable = "Skins";
constexpr int kTrialReward = 9;  // a test flight in the look the carousel shows

const Color kCyan(0.55f, 0.9f, 1.0f);
const Color kPanel(0.1f, 0.12f, 0.3f, 0.95f);
const Color kBlue(0.3f, 0.5f, 0.85f);
const Color kPurple(0.55f, 0.35f, 0.8f);
const Color kOrange(0.85f, 0.5f, 0.2f);
const Color kDim(0.0f, 0.0f, 0.0f, 0.8f);

// The skin picture goes by the default picture's name with " skin" added, so each entry of
// kFighterSprites needs a second picture. The index is not checked here; callers pass 0 to
// kFighters - 1.
std::string SkinSprite(int fighter) { return std::string(kFighterSprites[static_cast<size_t>(fighter)]) + " skin"; }

// The carousel: four cards one slot apart, child 2 in the centre, the looks alternating so that
// either neighbour of the centre shows the other look.
constexpr std::array<float, 4> kSlots = {-2 * ControlSkin::kStep, -ControlSkin::kStep, 0.0f, ControlSkin::kStep};
// Indexed in step with kSlots. The even count keeps the looks alternating even if an end card is
// carried round to the other end.
constexpr std::array<int, 4> kCardLooks = {0, 1, 0, 1};

// Every key is required: at() throws on a missing one and get() on a wrong type, and LoadSkins
// then refuses the record. The default look needs all five keys too, with skinPlayerPreft present
// but empty.
TungSkin ReadLook(const json& look) {
    TungSkin t;
    t.nameSkin = look.at("nameSkin").get<std::string>();
    t.mota = look.at("mota").get<std::string>();
    t.somanhcanthiet = look.at("somanhcanthiet").get<int>();
    t.tenManhSkin = look.at("tenManhSkin").get<std::string>();
    t.skinPlayerPreft = look.at("skinPlayerPreft").get<std::string>();
    return t;
}

// What is wrong with a fighter's looks; empty when they can be offered.
std::string Fault(int fighter, const std::vector<TungSkin>& looks) {
    // The count comes first because the checks below index looks[0] and looks[1]. For fighter 3, a
    // pair that passes has the keys "" and "type3".
    if (looks.size() != 2) return "has " + std::to_string(looks.size()) + " looks, not 2";
    const TungSkin& special = looks[1];
    // The box caps and the inventory know the skin by these keys.
    if (special.skinPlayerPreft != "type" + std::to_string(fighter))
        return "the skin's owned key is \"" + special.skinPlayerPreft + "\", not \"type" + std::to_string(fighter) + "\"";
    if (special.tenManhSkin.empty()) return "the skin has no piece key";
    if (special.somanhcanthiet < 1) return "the skin needs " + std::to_string(special.somanhcanthiet) + " pieces";
    if (!looks[0].skinPlayerPreft.empty()) return "the default look has an owned key";
    return {};
}



// A menu picture that shows the fighter's worn or tried look each time it is shown.
void Dress(GameObject& picture, int fighter) {
    if (picture.GetComponent<SetSkin>()) return;
    auto& look = picture.AddComponent<SetSkin>();
    look.loaimaybay = fighter;
    look.namePlayerPreftMoi = ControlSkin::WearKey(fighter);
    look.isAnh = true;
    look.anhmacdinh = kFighterSprites[static_cast<size_t>(fighter)];
    look.anhskin = SkinSprite(fighter);
    look.myimage = picture.GetComponent<Image>();
}

// A sparkle under a hangar picture: the skin's or the default one, by the look.
void Sparkle(World& world, GameObject& picture, int fighter) {
    // This SetSkin gets a child object of its own, because the one Dress puts on the picture is
    // set up for the image (isAnh) and this one for the two sparkles (isPatical). Both use the
    // same WearKey, so picture and sparkle follow one choice.
    GameObject& holder = CentredRect(world, "Sparkle", picture, {0, -150}, {300, 60});
    auto& look = holder.AddComponent<SetSkin>();
    look.loaimaybay = fighter;
    look.namePlayerPreftMoi = ControlSkin::WearKey(fighter);
    look.isPatical = true;
    look.patical1 = &CentredPicture(world, "SkinSparkle", holder, {0, 0}, {300, 60}, "sparkle skin", kGold).gameObject();
    look.patical2 = &CentredPicture(world, "DefaultSparkle", holder, {0, 0}, {240, 40}, "sparkle", Color(1, 1, 1, 0.4f)).gameObject();
}

// Builds one fighter's page and stores its widgets in that fighter's Skin entry. It adds exactly
// one direct child to the panel, which Panel relies on when it sorts the pages.
void Page(World& world, ControlSkin& skins, GameObject& panel, int fighter) {
    Skin& s = skins.myskin[static_cast<size_t>(fighter)];
    GameObject& page = CentredRect(world, "Page" + std::to_string(fighter), panel, {0, 0}, {1080, 1920}, false);
    RectTransform::Of(page).Stretch();
    // The page object exists by now, so a refused fighter keeps an empty page and the others keep
    // their index. Its widget fields are not set, so code that uses them has to look at tungSkin
    // first.
    if (s.tungSkin.size() != 2) {
        return;  // its record was refused at load
    }
    // muaVaGhep and MacSkinObject take the same place, and the two buttons inside MacSkinObject
    // both fill it, so these are alternatives to show one at a time. The string behind the
    // PiecesIcon row is a temporary that lives until this statement ends: BuildLayout can read the
    // pointer during the call, but nothing may keep it.
    const Layout l = BuildLayout(world, page, {
        {"Carousel", "", Anchor::Middle, 0, 380, 1080, 420, Kind::Panel},
        {"Previous", "", Anchor::Middle, -470, 380, 110, 150, Kind::Button, "", kBlue},
        {"PreviousArrow", "Previous", Anchor::Fill, 0, 0, 0, 0, Kind::Label, "<", kWhite, 80},
        {"Next", "", Anchor::Middle, 470, 380, 110, 150, Kind::Button, "", kBlue},
        {"NextArrow", "Next", Anchor::Fill, 0, 0, 0, 0, Kind::Label, ">", kWhite, 80},
        {"NameKill", "", Anchor::Middle, 0, 100, 900, 90, Kind::Label, "", kGold, 60},
        {"Mota", "", Anchor::Middle, 0, -10, 900, 110, Kind::Label, "", kWhite, 38},
        {"PiecesIcon", "", Anchor::Middle, -120, -130, 70, 70, Kind::Picture, ("skin" + std::to_string(fighter)).c_str()},
        {"SoManhGhep", "", Anchor::Middle, 40, -130, 220, 70, Kind::Label, "0/0", kCyan, 48},
        {"muaVaGhep", "", Anchor::Middle, 0, -300, 560, 150, Kind::Button, "Craft", kGreen, 46},
        {"MacSkinObject", "", Anchor::Middle, 0, -300, 560, 150, Kind::Panel, "", kWhite, 48, false},
        {"hienThiUseSkin", "MacSkinObject", Anchor::Fill, 0, 0, 0, 0, Kind::Button, "Use", kGreen, 46},
        {"UnUsedSkin", "MacSkinObject", Anchor::Fill, 0, 0, 0, 0, Kind::Button, "UnUses", kOrange, 46, false},
        {"TestFighter", "", Anchor::Middle, 0, -480, 560, 130, Kind::Button, "TestSkin", kPurple, 42},
        {"TestVideo", "TestFighter", Anchor::Middle, -220, 0, 60, 50, Kind::Picture, "video"},
    });
    GameObject& group = l["Carousel"];
    // The cards are the group's only children and are added in slot order, so child index and slot
    // agree at the start: card 2 stands at x = 0 with the default sprite.
    for (size_t k = 0; k < kSlots.size(); ++k) {
        GameObject& card = CentredRect(world, "Card" + std::to_string(k), group, {kSlots[k], 0}, {220, 300});
        const std::string sprite = kCardLooks[k] == 0 ? kFighterSprites[static_cast<size_t>(fighter)] : SkinSprite(fighter);
        Image& picture = CentredPicture(world, "Picture", card, {0, 0}, {210, 210}, sprite);
        CentredPicture(world, "Marker", picture.gameObject(), {0, -130}, {180, 12}, "", kGold, false);
    }
    s.group = &group;
    s.NameKill = &l.TextOf("NameKill");
    s.Mota = &l.TextOf("Mota");
    s.SoManhGhep = &l.TextOf("SoManhGhep");
    s.muaVaGhep = &l["muaVaGhep"];
    s.MacSkinObject = &l["MacSkinObject"];
    s.hienThiUseSkin = &l["hienThiUseSkin"];
    s.UnUsedSkin = &l["UnUsedSkin"];

    // The handlers run after this call has returned, so they copy a Ref and test it at each tap.
    // None of them passes the fighter on: every page calls the same methods, and ControlSkin
    // itself has to know which page is in front.
    const Ref<ControlSkin> self(&skins);
    l.OnClick("Previous", [self] {
        if (self) self->Previous();
    });
    l.OnClick("Next", [self] {
        if (self) self->Next();
    });
    l.OnClick("muaVaGhep", [self] {
        if (self) self->Ghep(1);
    });
    l.OnClick("hienThiUseSkin", [self] {
        if (self) self->MacSkin();
    });
    l.OnClick("UnUsedSkin", [self] {
        if (self) self->UnUsedSkin();
    });
    // Dorv_Interface::Current is read at the tap, not captured, so a service that is set after
    // Build is still used and a null one makes the tap do nothing.
    l.OnClick("TestFighter", [self] {
        if (self && Dorv_Interface::Current) Dorv_Interface::Current->ShowVideoAd(kTrialReward, {});
    });
}

// The order of the steps fixes the panel's child indices: title and close button first, then the
// pages moved in front of them, then the notice.
void Panel(World& world, ControlSkin& skins, FormFighter& hangar) {
    const Layout l = BuildLayout(world, hangar.gameObject(), {
        {"SkinsButton", "", Anchor::Middle, 360, 620, 220, 100, Kind::Button, "Skin", kPurple, 40},
        {"SkinPanel", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.04f, 0.05f, 0.16f, 0.98f), 48, false},
        {"SkinTitle", "SkinPanel", Anchor::Top, 0, -200, 600, 100, Kind::Text, "SkinFighter", kWhite, 66},
        {"CloseSkins", "SkinPanel", Anchor::Top, -400, -200, 230, 110, Kind::Button, "close", kOrange, 44},
    });
    GameObject& panel = l["SkinPanel"];
    // The pages are the panel's first seven children, by fighter.
    for (int i = 0; i < kFighters; ++i) {
        // Page appends, so the new page is the last child and is then moved to index i. With title
        // and close button at 0 and 1, page 0 lands at 2 and moves to 0, page 1 lands at 3 and
        // moves to 1; after the seventh page the two stand at 7 and 8.
        Page(world, skins, panel, i);
        panel.transform().GetChild(panel.transform().childCount() - 1)->SetSiblingIndex(i);
    }
    // Built after the loop, the notice joins the child list behind the pages and leaves their
    // indices alone.
    const Layout notice = BuildLayout(world, panel, {
        {"thongBaoChuaDuManh", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", kDim, 48, false},
        {"NoticePanel", "thongBaoChuaDuManh", Anchor::Middle, 0, 0, 820, 420, Kind::Picture, "panel", kPanel},
        {"NoticeText", "NoticePanel", Anchor::Top, 0, -120, 740, 140, Kind::Text, "Use_the_puzzle_pieces", kWhite, 48},
        {"NoticeOk", "NoticePanel", Anchor::Bottom, 0, 80, 320, 110, Kind::Button, "OK", kGreen, 44},
    });
    skins.skin = &panel;
    skins.thongBaoChuaDuManh = &notice["thongBaoChuaDuManh"];
    const Ref<GameObject> shown(&notice["thongBaoChuaDuManh"]);
    notice.OnClick("NoticeOk", [shown] {
        if (shown) shown->SetActive(false);
    });
    const Ref<ControlSkin> self(&skins);
    l.OnClick("SkinsButton", [self] {
        if (self) self->OPEN();
    });
    l.OnClick("CloseSkins", [self] {
        if (self) self->CloseSkins();
    });
}

// ControlInventory sits on the panel itself and is handed only the row objects, no pictures or
// labels, so the child order that rowOf makes must not change without it.
void Inventory(World& world, FormFighter& hangar) {
    const Layout l = BuildLayout(world, hangar.gameObject(), {
        {"InventoryPanel", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.04f, 0.05f, 0.16f, 0.98f), 48, false},
        {"InventoryTitle", "InventoryPanel", Anchor::Top, 0, -200, 600, 100, Kind::Text, "Inventory", kWhite, 66},
        {"CloseInventory", "InventoryPanel", Anchor::Top, -400, -200, 230, 110, Kind::Button, "close", kOrange, 44},
        {"BoosterTitle", "InventoryPanel", Anchor::Top, 0, -300, 900, 50, Kind::Text, "Booster_Invent", kGold, 40},
        {"FighterTitle", "InventoryPanel", Anchor::Top, 0, -660, 900, 50, Kind::Text, "Fighter_Invent", kGold, 40},
        {"SkinTitle", "InventoryPanel", Anchor::Top, 0, -820, 900, 50, Kind::Text, "Skin_Invent", kGold, 40},
        {"PuzzleTitle", "InventoryPanel", Anchor::Top, 0, -980, 900, 50, Kind::Text, "Puzz_Invent", kGold, 40},
        {"LuckyBoxTitle", "InventoryPanel", Anchor::Top, 0, -1180, 900, 50, Kind::Text, "LuckyBox_Invent", kGold, 40},
        {"Boostertop", "InventoryPanel", Anchor::Top, 0, -380, 1000, 150, Kind::Panel},
        {"Boosterbot", "InventoryPanel", Anchor::Top, 0, -540, 1000, 150, Kind::Panel},
        {"fighter", "InventoryPanel", Anchor::Top, 0, -740, 1000, 150, Kind::Panel},
        {"Skin", "InventoryPanel", Anchor::Top, 0, -900, 1000, 150, Kind::Panel},
        {"Puzzle_pieces", "InventoryPanel", Anchor::Top, 0, -1060, 1000, 150, Kind::Panel},
        {"LuckyBox", "InventoryPanel", Anchor::Top, 0, -1260, 1000, 150, Kind::Panel},
    });
    GameObject& panel = l["InventoryPanel"];
    auto& inventory = panel.AddComponent<ControlInventory>();
    // A row of `count` cells; a cell's first child is its picture, whose first child is its
    // label (counted rows) or nothing (owned rows).
    auto rowOf = [&](const char* name, int count, bool labelled, auto sprite) {
        GameObject& row = l[name];
        const float step = 1000.0f / static_cast<float>(count);
        for (int k = 0; k < count; ++k) {
            // The cells split the 1000-wide row evenly and are placed by their centres: five cells
            // give a step of 200 and centres at -400, -200, 0, 200 and 400.
            GameObject& cell = CentredRect(world, name + std::to_string(k), row, {-500 + step * (k + 0.5f), 0}, {step, 150});
            // The width is capped at 120 and shrinks only in narrow cells: seven cells have a step
            // of about 143 and still get 120, while eight would have 125 and get 115.
            Image& picture = CentredPicture(world, "Picture", cell, {0, 0}, {std::min(step - 10, 120.0f), 120}, sprite(k));
            if (!labelled) continue;
            GameObject& label = CentredRect(world, "Count", picture.gameObject(), {0, -85}, {step, 50});
            Text& t = label.AddComponent<Text>();
            t.SetText("0");
            t.SetFontSize(34);
            t.SetAlignment(TextAlign::MiddleCenter);
            t.SetColor(kWhite);
        }
        return &row;
    };
    inventory.Boostertop = rowOf("Boostertop", 5, true, [](int k) { return "Present" + std::to_string(k); });
    // Goes on where the top row stops: that one shows Present0 to Present4, this one Present5 to
    // Present10.
    inventory.Boosterbot = rowOf("Boosterbot", 6, true, [](int k) { return "Present" + std::to_string(k + 5); });
    inventory.fighter = rowOf("fighter", kFighters, false, [](int k) { return std::string(kFighterSprites[static_cast<size_t>(k)]); });
    inventory.Skin = rowOf("Skin", kFighters, false, [](int k) { return SkinSprite(k); });
    inventory.Puzzle_pieces = rowOf("Puzzle_pieces", kFighters, true, [](int k) { return "skin" + std::to_string(k); });
    inventory.LuckyBox = rowOf("LuckyBox", 5, true, [](int k) { return "LuckyBox" + std::to_string(k); });
    const Ref<GameObject> shown(&panel);
    l.OnClick("CloseInventory", [shown] {
        if (shown) shown->SetActive(false);
    });
    // The button hangs from the hangar and not from the panel it opens, so it stays in place while
    // the panel is hidden.
    const Layout button = BuildLayout(world, hangar.gameObject(), {
        {"InventoryButton", "", Anchor::Middle, -360, 620, 220, 100, Kind::Button, "Inventory", kBlue, 36},
    });
    button.OnClick("InventoryButton", [shown] {
        if (shown) shown->SetActive(true);
    });
}

}  // namespace

// Unreadable text leaves every fighter without looks, a faulty record only its own. Old looks are
// cleared first, so a second call does not mix two tables, but pages that already exist are not
// rebuilt.
void SkinScene::LoadSkins(ControlSkin& skins, const std::string& text, const std::string& file) {
    for (Skin& s : skins.myskin) s.tungSkin.clear();
    json doc;
    try {
        doc = json::parse(text);
    } catch (const std::exception& e) {
        Log::Error("Skin table ", file, ": not readable (", e.what(), "); no fighter has a skin");
        return;
    }
    // A document that is no object, or has no "skins" key, becomes an empty list, and the loop at
    // the end then reports every fighter as missing.
    const json rows = doc.is_object() ? doc.value("skins", json::array()) : json::array();
    std::array<bool, kFighters> seen{};
    for (size_t n = 0; n < rows.size(); ++n) {
        const json& row = rows[n];
        const json* index = row.is_object() && row.contains("fighter") ? &row["fighter"] : nullptr;
        // The type test comes before get<int>(), which would throw on a string, and this line is
        // outside the try below. A 3.0 is refused too, since the parser stores it as a
        // floating-point number.
        if (!index || !index->is_number_integer() || index->get<int>() < 0 || index->get<int>() >= kFighters) {
            Log::Error("Skin table ", file, ": record ", n, " names no fighter 0..6; it is skipped");
            continue;
        }
        const int i = index->get<int>();
        if (seen[static_cast<size_t>(i)]) {
            Log::Error("Skin table ", file, ": record ", n, " repeats fighter ", i, "; it is skipped");
            continue;
        }
        // Marked before the looks are checked, so a fighter's first record counts even when it is
        // faulty: a later good one is skipped as a repeat, and the last loop does not report the
        // fighter again.
        seen[static_cast<size_t>(i)] = true;
        // The looks gather in a local list, so a throw halfway through a record leaves the fighter
        // with none rather than one.
        std::vector<TungSkin> looks;
        std::string fault;
        try {
            for (const json& look : row.at("looks")) looks.push_back(ReadLook(look));
            fault = Fault(i, looks);
        } catch (const std::exception& e) {
            fault = e.what();
        }
        if (!fault.empty()) {
            Log::Error("Skin table ", file, ": record ", n, " (fighter ", i, "): ", fault, "; it has no skin");
            continue;
        }
        skins.myskin[static_cast<size_t>(i)].tungSkin = std::move(looks);
    }
    for (int i = 0; i < kFighters; ++i)
        if (!seen[static_cast<size_t>(i)]) Log::Error("Skin table ", file, ": no record of fighter ", i, "; it has no skin");
}

void SkinScene::Build(World& world, Done_GameController& c, GameObject& canvas) {
    (void)canvas;
    ControlSkin* skins = ControlSkin::controlSkin;
    UIcontroler* ui = c.UIcontrol.get();
    FormFighter* hangar = ui ? ui->formFighter.get() : nullptr;
    // A null ui leaves hangar null as well, so past this test ui can be used without another
    // check.
    if (!skins || !hangar) {
        Log::Error("Skins: the scene has no skins component or fighter hangar; no skins panel");
        return;
    }
    skins->controller = &c;
    skins->UI = ui;
    const std::string file = "data/" + std::string(kTable) + ".json";
    if (std::optional<std::string> text = Resources::LoadText(kTable))
        LoadSkins(*skins, *text, file);
    else
        Log::Error("Skin table ", file, ": missing; no fighter has a skin");
    // Comes after the load, because Page decides from tungSkin whether to fill itself. If the
    // table could not be parsed, the panel is still built, with empty pages.
    Panel(world, *skins, *hangar);
    Inventory(world, *hangar);
    // The hangar's pictures of the fighters take the worn or tried look each time they show.
    for (int i = 0; i < kFighters; ++i)
        if (GameObject* model = hangar->typeplayer_2_type[static_cast<size_t>(i)].get()) {
            Dress(*model, i);
            Sparkle(world, *model, i);
        }
    // This form is optional: its absence is passed over without a log entry. Its pictures are
    // dressed but get no sparkle.
    if (FormTranformer* transformers = ui->formTranformer.get())
        for (int i = 0; i < kFighters; ++i)
            if (GameObject* model = transformers->typeplayer_2_type[static_cast<size_t>(i)].get()) Dress(*model, i);
}

}  // namespace scene
