/*
 * Lets the player pick a difficulty and take boosters, then applies them once the battle has
 * started. A tap enters Kiemtraquadangco2, which either takes the item through TruQua or opens a
 * buy panel; a confirmed purchase in YesOrNo2 adds to the stock and then takes by the same path.
 * quasudung, soluongbam and the check marks together record what is taken. Backing out gives the
 * items back, while StartPlay leaves them to TrungGianMiniShop, which reads quasudung after a
 * delay and clears it.
 */
#include "screens/FormMiniShop.h"

#include <cstdint>

#include "battle/Done_GameController.h"
#include "foundation/Earn_gift.h"
#include "foundation/PopupPaper.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/NumberFormat.h"
#include "progression/Control_VipSystem.h"
#include "screens/FormEndless.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/SystemEffectVip.h"
#include "screens/TutorialUpgradeFighter1.h"
#include "services/Dorv_Interface.h"

using namespace platform;

namespace {

const Color kYellow(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f);

void Show(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

void Write(const Ref<Text>& t, std::string text) {
    if (t) t->SetText(std::move(text));
}

bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }

std::string Grouped(int64_t n) { return NumberFormat::Grouped(n); }

std::string Present(int k) { return "Present" + std::to_string(k); }

// Shows only picture k of a panel's picture group.
void ShowPicture(const Ref<GameObject>& group, int k) {
    if (!group) return;
    for (int i = 0; i < group->transform().childCount(); ++i)
        group->transform().GetChild(i)->gameObject().SetActive(i == k);
}

// No child has index -1, so all pictures are switched off.
void HidePictures(const Ref<GameObject>& group) { ShowPicture(group, -1); }

// The form's own reference wins over the global one. The result can still be null, so callers test
// it.
Done_GameController* Controller(const Ref<Done_GameController>& own) {
    return own ? own.get() : Done_GameController::Current;
}

}  // namespace

// Doubles with each take that was not given back: counts 0, 1 and 2 give 1, 2 and 4 units. The
// index is not checked here, so callers run Valid first.
int FormMiniShop::Units(int k) const { return 1 << soluongbam[k]; }

void FormMiniShop::Click() {
    if (Done_GameController* c = Controller(controller)) c->PlaySound(c->click);
}

void FormMiniShop::Open() {
    FormBase::Open();
    isActive = true;
    Updatequa();
    // The fighter tutorial starts only while its key is absent and the stored level is at most 1.
    if (!Store::HasKey("TutorialStart") && Store::GetInt("level_name") <= 1 && tutorialUpgradeFighter1)
        tutorialUpgradeFighter1->TutorialStartShow();
}

void FormMiniShop::Close() {
    FormBase::Close();
    isActive = false;
    if (Done_GameController* c = Controller(controller)) Show(c->darkChosenLevel, false);
}

void FormMiniShop::UpdateLevel(const std::string& text) { Write(txtLevel, text); }

void FormMiniShop::UpdateTexttxtWave(const std::string& text) { Write(txtWave, text); }

void FormMiniShop::UpdateTextRewards(const std::string& text) { Write(txtRewards, text); }

void FormMiniShop::AutoChoise() {
    Done_GameController* c = Controller(controller);
    if (!c) return;
    const int m = c->mandangchon;
    const int S = Store::GetInt("Star_Campaign");
    // Levels past the end of a requirement table count as needing no stars.
    const int hard = m < static_cast<int>(c->StarRequestHard.size()) ? c->StarRequestHard[m] : 0;
    const int hell = m < static_cast<int>(c->StarRequestHell.size()) ? c->StarRequestHell[m] : 0;
    int allowed = 0;
    // The level equal to level_name is the one not yet won, so it allows normal only. For an
    // earlier level with requirements 10 and 20, 15 stars allow hard, and hell stays closed even
    // after a hard win.
    if (m == Store::GetInt("level_name")) {
        allowed = 0;
    } else if (S >= hard) {
        allowed = 1;
        if (Store::GetInt("level_name_hard" + std::to_string(m)) == 1) {
            if (S >= hell)
                allowed = 2;
            else
                Log::Debug("StarCampaign", S, "StartRequestHell", hell);
        }
    }
    // Has to be set before the call below, which compares against it; otherwise the lock would
    // follow the previously chosen level.
    DontBeChoise = allowed;
    DifficultySetting(allowed);
}

void FormMiniShop::DifficultySetting(int a) {
    if (a < 0 || a > 2) return;
    Done_GameController* c = Controller(controller);
    const int m = c ? c->mandangchon : 0;
    const std::string index = std::to_string(m);
    for (int i = 0; i < 3; ++i) Show(BtnDifficulty[i], i == a);

    // Normal has no flag of its own: with level_name at 7, level 6 counts as won and level 7 does
    // not. Hard and hell have one stored flag per level.
    const bool won[3] = {m < Store::GetInt("level_name"), Store::GetInt("level_name_hard" + index) == 1,
                         Store::GetInt("level_name_hell" + index) == 1};
    for (int i = 0; i < 3; ++i)
        if (StarOnBtn[i]) StarOnBtn[i]->SetColor(won[i] ? kYellow : colorStar[i]);

    const PopupPaper* texts = language ? language.get() : (c ? c->language.get() : nullptr);
    const int hard = c && m < static_cast<int>(c->StarRequestHard.size()) ? c->StarRequestHard[m] : 0;
    const int hell = c && m < static_cast<int>(c->StarRequestHell.size()) ? c->StarRequestHell[m] : 0;
    // A mode above the allowed one can be viewed but not started. The controller's difficulty is
    // left alone in this branch, so it keeps the last value that was allowed.
    if (a > DontBeChoise) {
        Show(StartMiniShop, false);
        Show(LockModeMiniShop, true);
        // Without a language table this stays empty and is still written to the label, so an older
        // reason does not linger.
        std::string reason;
        if (texts) {
            if (a == 1)
                reason = texts->notEnoughStar;
            else if (Store::HasKey("level_name_hard" + index))
                reason = texts->notEnoughStar;
            else if (Store::GetInt("Star_Campaign") < hell)
                reason = texts->NotEnoughNotCompleted;
            else
                reason = texts->NotCompleteHard;
        }
        // The label is expected on the first child of the lock panel; the count is tested before
        // that child is fetched.
        if (LockModeMiniShop && LockModeMiniShop->transform().childCount() > 0)
            if (auto* label = LockModeMiniShop->transform().GetChild(0)->gameObject().GetComponent<Text>())
                label->SetText(reason);
    } else {
        Show(StartMiniShop, true);
        Show(LockModeMiniShop, false);
        if (c) {
            c->difficulty = a;
            if (c->formParameterCampaign && texts) {
                const std::string& mode = a == 0 ? texts->normalMode : a == 1 ? texts->HardMode : texts->Hellmode;
                c->formParameterCampaign->UpdateDifficulty_InGame(texts->ModeInGame + " " + mode);
            }
        }
    }

    if (c) {
        // Tells the reward calculation whether this would be a first win: normal by the level
        // being the current one, hard and hell by their flag still being 0.
        bool isNew = false;
        if (a == 0)
            isNew = m == Store::GetInt("level_name");
        else
            isNew = Store::GetInt((a == 1 ? "level_name_hard" : "level_name_hell") + index) == 0;
        const int reward = c->Addmonney(isNew, a);
        Write(txtRewards, (texts ? texts->Reward + " " : std::string()) + Grouped(reward));
    }

    for (int i = 0; i < 3; ++i)
        if (Request[i]) Request[i]->gameObject().SetActive(i == a);
    if (texts && a == 1) Write(Request[1], texts->Request + " " + std::to_string(hard));
    if (texts && a == 2) Write(Request[2], texts->Request + " " + std::to_string(hell));
}

// Rewrites both label sets from the same stored counts. Call it after a change to the stock, since
// the labels do not follow by themselves.
void FormMiniShop::Updatequa() {
    for (int k = 0; k < kItems; ++k) {
        const std::string count = Grouped(Store::GetInt(Present(k)));
        if (k < static_cast<int>(soluongqua.size())) Write(soluongqua[k], count);
        if (k < static_cast<int>(soluongqua2.size())) Write(soluongqua2[k], count);
    }
    Earn_gift::UpBooter();
}

void FormMiniShop::Kiemtraquadangco2(int k) {
    if (!Valid(k)) return;
    Click();
    // TruQua and YesOrNo2 take no index and work on this field, so it must be set before either
    // runs.
    sothutuqua = k;
    Price = kPrices[k];
    const int units = Units(k);
    // The stock has to cover the whole step: with a count of 1 the next take needs 2 units, and a
    // single one in stock leads to the buy panel.
    if (Store::GetInt(Present(k)) < units) {
        if (isActive) {
            Show(BuyPanelMiniShop, true);
            ShowPicture(loaiItem, k);
            Write(giaItemText, Grouped(Price));
        } else {
            Show(BuyPanel, true);
            ShowPicture(loaiItem2, k);
            Write(soLuongSapMua, std::to_string(units));
            Write(giaItem2, Grouped(static_cast<int64_t>(Price) * units));
        }
    } else {
        TruQua();
    }
    Updatequa();
}

void FormMiniShop::TruQua() {
    const int s = sothutuqua;
    if (!Valid(s)) return;
    // Units are taken off before the count rises. The other way round, a first take would remove 2
    // instead of 1.
    Earn_gift::Earn(Present(s), -Units(s));
    soluongbam[s] += 1;
    Show(checkItems[s], true);
    Show(checkItems2[s], true);
    Show(ItemBTN[s], false);
    Show(ItemBTN2[s], false);
    quasudung[s] = true;
    // Only one fighter item can be held at a time, so taking one returns whichever other is
    // marked, and its units go back to the stock.
    if (s >= kFirstFighterItem)
        for (int other = kFirstFighterItem; other < kItems; ++other)
            if (other != s && Shown(checkItems2[other])) DonUsesItem2(other);
    if (isActive) Show(panel_buy_plane, false);
}

void FormMiniShop::DonUsesItem2(int k) {
    // A count of 0 means nothing is taken. Without this test the count would go negative, and
    // Units would shift by a negative amount.
    if (!Valid(k) || soluongbam[k] <= 0) return;
    Click();
    // Lowered before Units is read, so the amount returned equals the amount taken: a take at
    // count 1 moved 2 units and left the count at 2, and stepping back to 1 gives 2 again.
    soluongbam[k] -= 1;
    Earn_gift::Earn(Present(k), Units(k));
    Show(checkItems[k], false);
    Show(checkItems2[k], false);
    Show(ItemBTN[k], true);
    Show(ItemBTN2[k], true);
    quasudung[k] = false;
    Updatequa();
}

void FormMiniShop::YesOrNo2() {
    const int s = sothutuqua;
    if (!Valid(s)) return;
    Done_GameController* c = Controller(controller);
    // Computed in 64 bits because the factor doubles. Item 2 at count 2 costs 7500 * 4 = 30000.
    const int64_t cost = static_cast<int64_t>(kPrices[s]) * Units(s);
    // Gold equal to the price is enough, as for the revive.
    if (Store::GetInt("gold") >= cost) {
        if (c) c->PlaySound(c->coins);
        // The bought units enter the stock first and TruQua removes the same number right after.
        // With 1 in stock and 2 bought, the stock goes to 3 and back to 1.
        Earn_gift::Earn(Present(s), Units(s));
        Earn_gift::Earn("gold", static_cast<int>(-cost));
        HidePictures(loaiItem2);
        Write(giaItem2, "");
        HidePictures(loaiItem);
        TruQua();
        Updatequa();
        if (c && c->formCoinGem) c->formCoinGem->UpdateGold();
    } else {
        // A fully stopped clock selects buymore3; at other time scales buymore1 is shown.
        Show(Time::scale() == 0.0f ? buymore3 : buymore1, true);
        Click();
    }
}

void FormMiniShop::ResetPanelBuyMiniYes() {
    Show(BuyPanelMiniShop, false);
    // The panel is already hidden by now, so it is gone whether or not the gold suffices.
    YesOrNo2();
    Click();
}

void FormMiniShop::ResetPanelBuyMini() {
    Show(BuyPanelMiniShop, false);
    HidePictures(loaiItem2);
    Write(giaItem2, "");
    Click();
}

// Opens the fighter panel and swaps btn for zero; BackUseFighter does the exact reverse, so the
// two must be changed together.
void FormMiniShop::ChosenBooterFighter() {
    Show(panel_buy_plane, true);
    Show(zero, true);
    Show(btn, false);
    Click();
}

void FormMiniShop::BackUseFighter() {
    Show(panel_buy_plane, false);
    Show(zero, false);
    Show(btn, true);
    Click();
}

void FormMiniShop::ClickCum(int k) {
    if (!Valid(k)) return;
    Show(panel_buy_plane, true);
    Show(checkItems[k], false);
    DonUsesItem2(k);
}

void FormMiniShop::Back() {
    Close();
    Show(btn, true);
    Click();
    // Runs after the shop has closed, because it may bring up the endless screen or the campaign
    // map in its place.
    Khongsudungqua();
}

void FormMiniShop::Khongsudungqua() {
    Done_GameController* c = Controller(controller);
    if (c) {
        c->ChosenLvCampaign = false;
        // The previous screen returns only while Game_state is false; the items below are given
        // back in either case.
        if (!c->Game_state) {
            if (c->typePlay == TypePlay::endless) {
                if (c->formEndless) c->formEndless->Open();
            } else {
                Show(c->Campaign, true);
            }
        }
    }
    // The second set of check marks decides what is returned. DonUsesItem2 hides the mark, so a
    // second call finds nothing to give back.
    for (int k = 0; k < kItems; ++k)
        if (Shown(checkItems2[k])) DonUsesItem2(k);
}

void FormMiniShop::StartPlay() {
    Done_GameController* c = Controller(controller);
    Show(btn, true);
    if (!c) return;
    c->ChosenLvCampaign = false;
    const TypePlay mode = c->typePlay;
    // Modes other than these three start the battle at once, without the booster routine.
    if (mode != TypePlay::campaign && mode != TypePlay::endless && mode != TypePlay::testWave) {
        Show(c->campaign2, true);
        if (c->formEndless) c->formEndless->Close();
        c->Khoidong();
        return;
    }
    // Hides the check marks but leaves quasudung set. The routine below can still see what was
    // taken, while Khongsudungqua no longer finds marks and returns nothing.
    TatChucnangKhisudung(true);
    // Only the content is hidden here; the form itself stays open until the routine closes it.
    Show(AllMini, false);
    if (Store::GetInt("level_name") > 0) Click();
    StartRoutine(TrungGianMiniShop(true));
    Show(c->campaign2, true);
    if (c->formEndless) c->formEndless->Close();
    c->Khoidong();
}

// Clears the second set of marks for the run. Stock and soluongbam are untouched, so an item used
// in this battle costs twice the units at its next take.
void FormMiniShop::TatChucnangKhisudung(bool isMini) {
    for (int k = 0; k < kItems; ++k) {
        if (!Shown(checkItems2[k])) continue;
        Show(checkItems2[k], false);
        Show(ItemBTN2[k], true);
        Show(nenMoItem[k], true);
    }
    Log::Debug("TatChucnangKhisudung ", isMini ? "True" : "False");
    // Time slows to a tenth only when the call does not come from the shop's start.
    if (!isMini) Time::SetScale(0.1f);
}

Routine FormMiniShop::TrungGianMiniShop(bool isMini) {
    // The boosters are applied 2.1 seconds after a start from the shop, so quasudung has to stay
    // unchanged until then.
    co_await Seconds(isMini ? 2.1f : 0.0f);
    Done_GameController* c = Controller(controller);
    if (!c) co_return;
    if (Store::GetInt("currentVip") > 6 && c->effectSystem) c->effectSystem->ShowEffectVip(3);
    // Called with 0 when there is no VIP system; the booster below adds its own bullet on top.
    c->Addition_Bullet(c->VipSystem ? c->VipSystem->BenefitInt(9) : 0);
    Dorv_Interface* services = Dorv_Interface::Current;
    if (quasudung[0]) {
        if (services) services->LogEventString("BuyB");
        c->Addition_Bullet(1);
    }
    if (quasudung[1]) {
        if (services) services->LogEventString("BuyP");
        c->CountEnemytoSpawPow = Store::GetInt("Q0");
    }
    if (quasudung[2]) {
        // The life counter is raised first and then shown, so 3 lives become 4 on the display as
        // well.
        c->mang += 1;
        if (c->formParameterCampaign) c->formParameterCampaign->UpdateLife(c->mang);
    }
    if (FormParameterCampaign* display = c->formParameterCampaign) {
        if (quasudung[3]) Show(display->newTenlua, true);
        if (quasudung[4] && display->newKhien) {
            display->newKhien->SetActive(true);
            if (auto* button = display->newKhien->GetComponent<Button>()) button->SetEnabled(true);
        }
    }
    // Fighter items 5 to 10 become types 1 to 6; item 7, for example, passes 3.
    for (int k = kFirstFighterItem; k < kItems; ++k)
        if (quasudung[k]) c->Translate_Type_Player(k - 4);
    // Must stay behind the effects above, since it clears the flags they read. Each used item adds
    // 1 to Q107, so two boosters add 2.
    for (int k = 0; k < kItems; ++k) {
        if (!quasudung[k]) continue;
        quasudung[k] = false;
        Earn_gift::Earn("Q107", 1);
    }
    Log::Debug("TrungGianMiniShop ", isMini ? "True" : "False");
    FormBase::Close();
    // Switched on again after closing, undoing what StartPlay hid, so the next opening has its
    // content.
    Show(AllMini, true);
}

// Sets the flag alone: neither the stock nor soluongbam changes, yet the item's effect is applied
// if the start routine runs while it is set.
void FormMiniShop::Present_On_Start2(int k) {
    if (Valid(k)) quasudung[k] = true;
}

void FormMiniShop::Present_On_Stop2(int k) {
    if (Valid(k)) quasudung[k] = false;
}

// Resets what the first set shows and nothing else; taken flags, counts and stock stay as they
// are.
void FormMiniShop::datlaiitem() {
    for (int k = 0; k < kItems; ++k) {
        Show(checkItems[k], false);
        Show(ItemBTN[k], true);
    }
}

void FormMiniShop::datlaiitem2() {
    for (int k = 0; k < kItems; ++k) {
        Show(checkItems2[k], false);
        Show(ItemBTN2[k], true);
        // Undoes the cover that TatChucnangKhisudung shows over a used item.
        Show(nenMoItem[k], false);
    }
}

void FormMiniShop::ResetItem_Text() {
    for (auto& t : soluongqua) Write(t, "");
}

void FormMiniShop::ResetItem2_Text() {
    for (auto& t : soluongqua2) Write(t, "");
}
