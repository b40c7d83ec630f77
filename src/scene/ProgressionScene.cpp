/*
 * Builds the reward side of the scene: the gift popup, the box and card opening screen, the VIP
 * panel and the menu texts of the coin holder. Build runs the helpers in a fixed order, because
 * they pass results through the controller: the reward keys go in first and the popup's icon
 * flight reads them, and the VIP system is stored before the holder picks it up. Link is a second
 * step for what needs both these forms and the screens: the coin bar's counters as flight targets
 * and the card pictures of the transformer form.
 */
#include "scene/ProgressionScene.h"

#include <array>
#include <memory>
#include <string>

#include "battle/Done_GameController.h"
#include "foundation/PopupPaper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/Control_VipSystem.h"
#include "progression/FormCardTransform.h"
#include "progression/FormEarnGift.h"
#include "progression/FormOpenBoxOrCard.h"
#include "progression/FormTranformer.h"
#include "progression/HieuUngNhanQua.h"
#include "progression/watchtoEarnCoins.h"
#include "scene/SceneParts.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace scene {

namespace {

constexpr int kFighters = 7;
// 21 lucky-box prizes and 7 transformer cards: 21 + 7 = 28. The 21 is written out where the
// pictures are named and where Link reads them, so those literals have to follow a change here.
constexpr int kPrizes = 28;

GameObject& Picture(World& world, const std::string& name, GameObject& parent, const std::string& sprite,
                    bool active = true) {
    GameObject& o = Child(world, name, parent, active);
    o.AddComponent<Image>(sprite);
    return o;
}

// A bare marker with no component added, used for the two ends of the icon flight.
Transform& Point(World& world, const std::string& name, GameObject& parent, Vector3 at) {
    GameObject& o = Child(world, name, parent);
    o.transform().SetLocalPosition(at);
    return o.transform();
}

// Reward pictures of the controller, by reward key.
void RewardPictures(Done_GameController& c) {
    // Popup later copies the gold and gem entries into the icon flight, so these must be set
    // before it runs.
    c.gol = "Reward_gold";
    c.gems = "Reward_gem";
    c.vipPoint = "Reward_vipPoint";
    c.nomarlBox = "Reward_NormalBox";
    c.CountEpicBox = "Reward_EpicBox";
    c.CountSuperRareBox = "Reward_SuperRareBox";
    c.CountMysticBox = "Reward_MysticBox";
    c.CountUniqueBox = "Reward_UniqueBox";
    for (size_t i = 0; i < c.Present.size(); ++i) c.Present[i] = "Reward_Present" + std::to_string(i);
    c.skin2 = "Reward_skin2";
    c.skin4 = "Reward_skin4";
    c.skin6 = "Reward_skin6";
}

// Does nothing when the controller has no holder. VipSystem and UIcontrol are taken from the
// controller as they are at this moment, so VipPanel has to run first.
void Holder(World& world, Done_GameController& c, GameObject& canvas) {
    watchtoEarnCoins* holder = c.watchToEarnCoin.get();
    if (!holder) return;
    // Working values before any remote record: bosses keep their health.
    holder->bossHP_Ratio = 1.0f;
    holder->controller = &c;
    holder->VipSystem = c.VipSystem;
    holder->uIcontroler = c.UIcontrol;
    GameObject& menu = Child(world, "HolderTexts", canvas);
    holder->CoinToUseLuckyWheel1 = {Label(world, "CoinToUseLuckyWheel", menu),
                                    Label(world, "CoinToUseLuckyWheelShop", menu)};
    holder->ShowBenefitLuckyWheel = &Child(world, "ShowBenefitLuckyWheel", menu, false);
    holder->ShowCoinFree = Label(world, "ShowCoinFree", menu);
    holder->ShowCoinShop = Label(world, "ShowCoinShop", menu);
    holder->ShowGemFree = Label(world, "ShowGemFree", menu);
    holder->ShowGemShop = Label(world, "ShowGemShop", menu);
    holder->Version_text = Label(world, "Version_text", menu);
    holder->PopUpdate = &Child(world, "PopUpdate", canvas, false);
    holder->SENSORE = {&Child(world, "SENSORE", menu, false)};
}

// Fills the popup and stores it on the controller at the end. The panel, its group, both rows and
// the slots are hidden separately, so a slot shows only once its whole chain is switched on.
void Popup(World& world, Done_GameController& c, GameObject& canvas, PopupPaper* language) {
    // Made hidden: the popup shows itself with its first rewards.
    GameObject& o = Child(world, "FormEarnGift", canvas, false);
    auto& popup = o.AddComponent<FormEarnGift>();
    popup.language = language;
    Picture(world, "Dim", o, "PopupDim");
    Label(world, "Title", o);
    GameObject& panel = Child(world, "RewardPanel", o, false);
    GameObject& group = Child(world, "CumAnhHieuUng", panel, false);
    GameObject& rows = Child(world, "CumAnhHieuUng2", group);
    GameObject* row[2] = {&Child(world, "Row0", rows, false), &Child(world, "Row1", rows, false)};
    // Three slots to a row: a slot index of 4 goes to row 4 / 3 = 1 at x = (4 % 3 - 1) * 260 = 0,
    // and 5 beside it at 260. With two rows, kSlots must not exceed 6.
    for (int i = 0; i < FormEarnGift::kSlots; ++i) {
        GameObject& slot = Child(world, "Slot" + std::to_string(i), *row[i / 3], false);
        slot.transform().SetLocalPosition(Vector3(static_cast<float>(i % 3 - 1) * 260.0f, 0, 0));
        Picture(world, "Frame", slot, "RewardSlotFrame");
        Picture(world, "Icon", slot, "").transform().SetLocalPosition(Vector3(0, 18, 0));
        GameObject& amount = Child(world, "Amount", slot);
        Label(world, "Count", amount);
        popup.anhTrucHieuUng[i] = &slot;
    }
    popup.CumAnhHieuUng2 = &rows;
    popup.CumAnhHieuUng = &group;
    auto& ok = Child(world, "ButTonOk", panel, false).AddComponent<Button>();
    popup.ButTonOk = &ok;
    popup.MagicChargeOrbs = &Child(world, "MagicChargeOrbs", o, false);
    GameObject& bought = Child(world, "PanelBuySuccess", o, false);
    Label(world, "TextCoin", bought);
    popup.PanelBuySuccess = &bought;

    GameObject& fx = Child(world, "HieuUngNhanQua", o);
    auto& flight = fx.AddComponent<HieuUngNhanQua>();
    // Six hidden icons, made as children of the flight's own object; the start and end points are
    // children of the popup instead.
    for (int i = 0; i < 6; ++i) Picture(world, "FlyIcon" + std::to_string(i), fx, "", false);
    flight.diemdau = &Point(world, "diemdau", o, Vector3(0, 0, 0));
    flight.diemcuoi = &Point(world, "diemcuoi", o, Vector3(0, 8, 0));
    flight.coin = c.gol;
    flight.gem = c.gems;
    flight.nhac = Sound(world, "RewardArrive", o);
    flight.partical = &Child(world, "partical", o, false);
    flight.cumHieuUng = &Child(world, "cumHieuUng", o, false);
    popup.hieuung = &flight;
    c.formEarnGift = &popup;
}

// Describes the lucky box in code. OpeningScreen repeats the names used here, handing the form the
// same eight animations, the five skins and the open event, so a rename or a reorder has to be
// made in both. In either opening the event comes 0.3 before the end: 1.2 - 0.9 for the small box
// and 1.6 - 1.3 for the big one.
std::shared_ptr<SkeletonData> BoxSkeleton() {
    auto data = std::make_shared<SkeletonData>();
    data->name = "LuckyBoxOpen";
    data->sprite = "LuckyBox";
    data->size = Vector2(3.0f, 3.0f);
    // Entries 2/3 open and rest the small boxes, 6/7 the big ones; "open" is where prizes show.
    data->animations = {
        {"box_idle", 1.0f, {}, AnimationPose::Idle},     {"box_shake", 0.6f, {}, AnimationPose::Idle},
        {"box_open_small", 1.2f, {{"open", 0.9f}}, AnimationPose::Attack},
        {"box_opened_small", 1.0f, {}, AnimationPose::Idle}, {"box_glow", 1.0f, {}, AnimationPose::Idle},
        {"box_spin", 1.0f, {}, AnimationPose::Idle},
        {"box_open_big", 1.6f, {{"open", 1.3f}}, AnimationPose::Attack},
        {"box_opened_big", 1.0f, {}, AnimationPose::Idle},
    };
    data->skins = {{"Normal", Color::white()},
                   {"Epic", Color(0.6f, 0.4f, 1.0f)},
                   {"SuperRare", Color(0.3f, 0.7f, 1.0f)},
                   {"Mystic", Color(1.0f, 0.4f, 0.8f)},
                   {"Unique", Color(1.0f, 0.85f, 0.3f)}};
    data->bones = {{"root", "", Vector2()}};
    return data;
}

std::shared_ptr<SkeletonData> CardSkeleton() {
    auto data = std::make_shared<SkeletonData>();
    data->name = "TransformerCardOpen";
    data->sprite = "TransformerCard";
    data->size = Vector2(2.0f, 3.0f);
    data->animations = {{"idle", 1.0f, {{"idle", 0.8f}}, AnimationPose::Attack}};
    data->skins = {{"default", Color::white()}};
    data->bones = {{"root", "", Vector2()}};
    return data;
}

void OpeningScreen(World& world, Done_GameController& c, GameObject& canvas) {
    auto& form = MakeForm<FormOpenBoxOrCard>(world, "FormOpenBoxOrCard", canvas);
    GameObject& o = form.gameObject();
    Picture(world, "Dim", o, "PopupDim");
    form.flower = &Picture(world, "flower", o, "OpenFlower");
    GameObject& pedestal = Picture(world, "chande", o, "OpenPedestal", false);
    form.chande = &pedestal;
    GameObject& box = Child(world, "BoxSkeleton", o, false);
    auto& boxSkeleton = box.AddComponent<SkeletonGraphic>();
    boxSkeleton.skeletonData = BoxSkeleton();
    form.skeletonGraphic = &boxSkeleton;
    GameObject& card = Child(world, "CardSkeleton", o, false);
    auto& cardSkeleton = card.AddComponent<SkeletonGraphic>();
    cardSkeleton.skeletonData = CardSkeleton();
    form.candy = &cardSkeleton;
    // Position matters: entries 2 and 3 are the small box's open and rest, 6 and 7 the big one's,
    // as in BoxSkeleton.
    form.idle = {"box_idle",  "box_shake", "box_open_small", "box_opened_small",
                 "box_glow",  "box_spin",  "box_open_big",   "box_opened_big"};
    form.mySkinName = {"Normal", "Epic", "SuperRare", "Mystic", "Unique"};
    // Has to equal the event name in BoxSkeleton's two opening animations.
    form.event1 = "open";
    form.AnimRandom = &Picture(world, "AnimRandom", o, "ShuffleCards", false);
    GameObject& prizes = Child(world, "cumAnh", o, false);
    form.cumAnh = &prizes;
    form.anhKhungGoc = "PrizeFrame";
    // Frames stand 300 apart starting at -300, so index 0 is at -300 and index 1 at 0. Each is
    // hidden, and its picture and amount hang from it and show with it.
    for (int i = 0; i < FormOpenBoxOrCard::kSlots; ++i) {
        GameObject& frame = Picture(world, "Frame" + std::to_string(i), prizes, "PrizeFrameEmpty", false);
        frame.transform().SetLocalPosition(Vector3(static_cast<float>(i - 1) * 300.0f, 0, 0));
        form.anhKhung[i] = frame.GetComponent<Image>();
        form.image[i] = Picture(world, "Prize", frame, "").GetComponent<Image>();
        form.text[i] = Label(world, "Amount", frame);
    }
    // Prize pictures: the 21 lucky-box prizes, then the transformer cards of fighters 0..6.
    form.anh.resize(kPrizes);
    // Index 20 is named Prize20, and index 21 starts the cards again from 0, so 27 is
    // TransformerCard6. Link relies on this offset.
    for (int i = 0; i < kPrizes; ++i)
        form.anh[i] = i < 21 ? "Prize" + std::to_string(i) : "TransformerCard" + std::to_string(i - 21);
    form.colorText = Color(1.0f, 0.85f, 0.2f);
    form.txtShowCard = Label(world, "txtShowCard", o);
    // The card road shows the claim control itself; after a box the player taps the first
    // prize frame, which only a box opening shows.
    auto claim = [f = Ref<FormOpenBoxOrCard>(&form)] {
        // The Ref is tested on each tap, so a press without a form behind it does nothing.
        if (f) f->Claim();
    };
    auto& claimButton = Child(world, "claim", o, false).AddComponent<Button>();
    claimButton.onClick.AddListener(claim);
    form.claim = &claimButton.gameObject();
    // Needs frame 0 from the loop above; being its child, this button is shown and hidden with it.
    Child(world, "TapToClaim", form.anhKhung[0]->gameObject()).AddComponent<Button>().onClick.AddListener(claim);
    c.formOpenBoxOrCard = &form;
    // An existing card form is kept; one is made just when the controller has none.
    if (!c.formCardTransform)
        c.formCardTransform = &MakeForm<FormCardTransform>(world, "FormCardTransform", canvas);
}

void VipPanel(World& world, Done_GameController& c, GameObject& services, GameObject& canvas, PopupPaper* language) {
    // Made hidden and shown once every link is set: its creation wires the buttons.
    GameObject& holder = Child(world, "VipSystem", services, false);
    auto& vip = holder.AddComponent<Control_VipSystem>();
    vip.controller = &c;
    vip.UI = c.UIcontrol;
    vip.language = language;
    GameObject& panel = Child(world, "FormVip", canvas, false);
    auto button = [&](const char* name) { return &Child(world, name, panel).AddComponent<Button>(); };
    vip.Previous = button("Previous");
    vip.Next_ = button("Next_");
    vip.ClaimVip = button("ClaimVip");
    vip.Claimed = button("Claimed");
    vip.notClaim = button("notClaim");
    GameObject& symbols = Child(world, "All_main_symbol", panel);
    GameObject& small = Child(world, "SymbolSmaill", panel);
    // The bound is inclusive: levels 0 to kTopLevel give kTopLevel + 1 pictures, made in order, so
    // a child's index equals its VIP level. Both sets use the same object names and differ in
    // parent and sprite.
    for (int i = 0; i <= Control_VipSystem::kTopLevel; ++i) {
        Picture(world, "Vip" + std::to_string(i), symbols, "VipSymbol" + std::to_string(i), false);
        Picture(world, "Vip" + std::to_string(i), small, "VipBadge" + std::to_string(i), false);
    }
    vip.All_main_symbol = &symbols;
    vip.SymbolSmaill = &small;
    vip.imageProgress = Picture(world, "imageProgress", panel, "VipProgress").GetComponent<Image>();
    vip.textProgress = Label(world, "textProgress", panel);
    vip.YourVip = Label(world, "YourVip", panel);
    vip.YouNeedVp = Label(world, "YouNeedVp", panel);
    vip.PreviousVip = Label(world, "PreviousVip", panel);
    vip.NextVip = Label(world, "NextVip", panel);
    vip.Info = Label(world, "Info", panel);
    GameObject& rewards = Child(world, "Rewards", panel);
    // Each icon is a child of its text, so the one reference kept in the list reaches both.
    for (int i = 0; i < 3; ++i) {
        Ref<Text> t = Label(world, "Reward" + std::to_string(i), rewards);
        Picture(world, "Icon", t->gameObject(), "");
        vip.Image_Text_Reward.push_back(t);
    }
    vip.PanelIntroduceVip = &Child(world, "PanelIntroduceVip", canvas, false);
    vip.NoteVip = &Child(world, "NoteVip", canvas, false);
    vip.FreeVipLuckyWheel = &Child(world, "FreeVipLuckyWheel", canvas, false);
    vip.Text_FreeVipLuckyWheel = Label(world, "Text_FreeVipLuckyWheel", *vip.FreeVipLuckyWheel);
    GameObject& note = Child(world, "TuorialEarnVip", panel, false);
    vip.TuorialEarnVip = &note;
    vip.infoBackVip = Label(world, "infoBackVip", note);
    vip.Ok = &Child(world, "Ok", note).AddComponent<Button>();
    c.VipSystem = &vip;
    // Switches on the holder alone; the FormVip panel stays hidden. Moving this up would run the
    // component's creation with links still missing.
    holder.SetActive(true);
}

}  // namespace

// UIcontrol and the coin holder must already be on the controller; the forms made here are stored
// on it, where Link finds them.
void ProgressionScene::Build(World& world, Done_GameController& c, GameObject& services, GameObject& canvas,
                             PopupPaper* language) {
    RewardPictures(c);
    VipPanel(world, c, services, canvas, language);
    Holder(world, c, canvas);
    Popup(world, c, canvas, language);
    OpeningScreen(world, c, canvas);
    c.OpenBox1 = Sound(world, "OpenBox1", services);
    c.OpenBoxOrCardTranformer = Sound(world, "OpenBoxOrCardTranformer", services);
    c.dailyTaskthanhcong = Sound(world, "dailyTaskthanhcong", services);
    c.dailyGiftxuathien = Sound(world, "dailyGiftxuathien", services);
}

// Call this after Build and once the screens are laid out. A missing part is skipped: without a
// coin bar or a popup the flight gets no targets, yet the card pictures are still copied.
void ProgressionScene::Link(Done_GameController& c) {
    // The icons fly into the coin bar's counters, which the screens lay out.
    HieuUngNhanQua* flight = c.formEarnGift ? c.formEarnGift->hieuung.get() : nullptr;
    if (FormTilleCoinAndGem* bar = c.formCoinGem.get(); bar && flight) {
        if (bar->coin) flight->coin1 = &bar->coin->transform();
        if (bar->gem) flight->gem1 = &bar->gem->transform();
    }
    const FormOpenBoxOrCard* opening = c.formOpenBoxOrCard.get();
    UIcontroler* ui = c.UIcontrol.get();
    if (!opening || !ui || !ui->formTranformer) return;
    // A reference, so the loop writes into the form's own records.
    auto& records = ui->formTranformer->infoTranforms;
    // Stops at the smaller of 7 and the record count; record 3 takes picture 21 + 3 = 24,
    // TransformerCard3.
    for (int k = 0; k < kFighters && k < static_cast<int>(records.size()); ++k)
        records[k].spriteCard = opening->anh[21 + k];
}

}  // namespace scene
