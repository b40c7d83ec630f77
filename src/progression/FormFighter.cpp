/*
 * Drives the fighter screen: choosing a fighter, buying it, and raising its two stats, limitlv and
 * power, with currency or by watching videos. Levels, ownership and video counts live in the Store
 * under keys built from the fighter index, while prices and limits come from strength_player.
 * OfferedLimitStep and OfferedPowerStep turn a stored stat into a table index, or -1 when nothing
 * can be sold, and the drawing and paying methods go through them. After a change Show_strength
 * redraws the numbers and then recomputes the readiness flags behind the note markers.
 */
#include "progression/FormFighter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/Done_GameController.h"
#include "foundation/Earn_gift.h"
#include "foundation/LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/store/Store.h"
#include "platform/ui/NumberFormat.h"
#include "platform/ui/ScrollSnap.h"
#include "platform/ui/Scrollbar.h"
#include "progression/Control_VipSystem.h"
#include "progression/FormLockBuyFighter.h"
#include "screens/FireAnim.h"
#include "screens/FormMenuHome.h"
#include "screens/FormMiniShop.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/TutorialUpgradeFighter1.h"
#include "screens/UIcontroler.h"
#include "services/Dorv_Interface.h"

using namespace platform;

namespace {

constexpr int N = FormFighter::total_num_player;

std::string Key(const char* prefix, int i) { return prefix + std::to_string(i); }

std::string Words(const std::string& key) {
    const LocalizationManager* texts = LocalizationManager::instance;
    return texts ? texts->GetLocalizedValue(key) : key;
}

void Show(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

void SetText(const Ref<Text>& t, const std::string& s) {
    if (t) t->SetText(s);
}

// Each fighter, stat and step has its own counter, for example "Fighter2VideoPower4", so the next
// step starts with no videos counted.
std::string VideoKey(int fighter, bool limit, int step) {
    return "Fighter" + std::to_string(fighter) + (limit ? "VideoLimitLV" : "VideoPower") + std::to_string(step);
}

// A factor, not a percentage: 1.0 leaves the damage as it is and is also used when there is no VIP
// system.
float VipDamage() {
    Control_VipSystem* vip = Control_VipSystem::Current;
    return vip ? vip->BenefitFloat(6) : 1.0f;
}

bool Owned(int i) { return Store::GetInt(Key("damua", i)) == 1; }

bool ValidFighter(int i) { return i >= 0 && i < N; }

// A pip row: fills 0..value - 1 and pips 0..max - 1 shown.
void Pips(const Ref<GameObject>& row, int value, int max) {
    if (!row) return;
    Transform& t = row->transform();
    // With 30 children, max 20 and value 12, twenty pips are visible and twelve of them are
    // filled.
    for (int k = 0; k < t.childCount(); ++k) {
        GameObject& pip = t.GetChild(k)->gameObject();
        pip.SetActive(k < max);
        if (pip.transform().childCount() > 0) pip.transform().GetChild(0)->gameObject().SetActive(k < value);
    }
}

}  // namespace

FormFighter::FormFighter() {
    isDelayClose = true;
    strBack = "default";
}

float FormFighter::StoredPower(int fighter) {
    // Built once: the bullets read this for every shot.
    static const std::array<std::string, N> keys = [] {
        std::array<std::string, N> k;
        for (int i = 0; i < N; ++i) k[i] = Key("power", i);
        return k;
    }();
    // An index outside the table reads as power 0 instead of running past the key array.
    if (!ValidFighter(fighter)) return 0.0f;
    return static_cast<float>(Store::GetInt(keys[fighter]));
}

// Writes just the keys that are missing, so running it again on an existing save keeps bought
// fighters and raised stats.
void FormFighter::SetSpace_buy() {
    for (int i = 0; i < static_cast<int>(strength_player.size()); ++i) {
        if (!Store::HasKey(Key("limitlv", i))) Store::SetInt(Key("limitlv", i), kStartStat);
        if (!Store::HasKey(Key("power", i))) Store::SetInt(Key("power", i), kStartStat);
        Earn_gift::UpFighter(i);
    }
    // The first three fighters come owned; a fighter bought or not later keeps its mark.
    for (int i = 3; i < N; ++i) {
        if (!Store::HasKey(Key("damua", i))) Store::SetInt(Key("damua", i), 0);
        Earn_gift::UpFighter(i);
    }
    for (int i = 0; i < 3; ++i) {
        if (!Store::HasKey(Key("damua", i))) Store::SetInt(Key("damua", i), 1);
        Earn_gift::UpFighter(i);
    }
}

// Compares a fighter's lists with its maxima and sets `checked`. A record that fails is offered no
// upgrade step and cannot be bought. Returns false without touching a record when the index has
// none.
bool FormFighter::CheckRecord(int fighter, const std::string& file) {
    if (!ValidFighter(fighter) || fighter >= static_cast<int>(strength_player.size())) return false;
    Strength_Player& r = strength_player[fighter];
    std::string fault;
    // One step leads from each stat value to the next. If max_LimitLv is kStartStat + 5 there are
    // five prices, but Basic_CP needs six values, because the start and the maximum both have one.
    const int limitSteps = r.max_LimitLv - kStartStat, powerSteps = r.max_power - kStartStat;
    auto need = [&](size_t have, int want, const char* what) {
        // The first fault found is kept, so the log names one cause; a maximum below kStartStat
        // makes `want` negative and counts as a fault too.
        if (fault.empty() && (want < 0 || static_cast<int>(have) != want))
            fault = std::string(what) + " has " + std::to_string(have) + " entries, needs " + std::to_string(want);
    };
    need(r.isGemprice_limitlv.size(), limitSteps, "isGemprice_limitlv");
    need(r.price_limitlv.size(), limitSteps, "price_limitlv");
    need(r.CountVideoLimitLv.size(), limitSteps, "CountVideoLimitLv");
    need(r.isGemPrice_power.size(), powerSteps, "isGemPrice_power");
    need(r.price_power.size(), powerSteps, "price_power");
    need(r.CountVideoPower.size(), powerSteps, "CountVideoPower");
    need(r.Basic_CP.size(), limitSteps + 1, "Basic_CP");
    auto nonNegative = [&](const std::vector<int>& list, const char* what, int least) {
        for (int v : list)
            if (fault.empty() && v < least) fault = std::string(what) + " holds " + std::to_string(v);
    };
    nonNegative(r.price_limitlv, "price_limitlv", 0);
    nonNegative(r.price_power, "price_power", 0);
    // A price may be 0, but a step has to ask for at least one video.
    nonNegative(r.CountVideoLimitLv, "CountVideoLimitLv", 1);
    nonNegative(r.CountVideoPower, "CountVideoPower", 1);
    if (fault.empty() && r.priceGold < 0) fault = "priceGold is negative";
    r.checked = fault.empty();
    if (!r.checked) Log::Error("Fighter table ", file, ": fighter ", fighter, ": ", fault, "; its steps are not offered");
    return r.checked;
}

// --- Opening and closing -------------------------------------------------------------------

void FormFighter::Open() {
    FormBase::Open();
    // Comes after the base has opened the form, because OpenPlayer starts the fire animation only
    // if the object is active in the hierarchy.
    OpenPlayer();
    Sound("click");
    if (controller && controller->formMenuHome) controller->formMenuHome->Close();
    if (controller && controller->tutorialUpgradeFighter1) Show(controller->tutorialUpgradeFighter1->Step1, false);
    if (controller) controller->SetTutorialUpgrade();
    // Each hint stays until its key exists. AfterUpgradeButton writes the key on the first press:
    // TutorialStep1 belongs to power, TutorialStep2 to limitlv.
    Show(TutorialStep[0], !Store::HasKey("TutorialStep1"));
    Show(TutorialStep[1], !Store::HasKey("TutorialStep2"));
    Show(imagePlane, true);
    Show(BackGroundFighter, true);
}

void FormFighter::Close() {
    Sound("click");
    FormBase::Close();
    if (controller && controller->formMenuHome) controller->formMenuHome->Open();
    if (controller) controller->ShowAdsOnBack();
    Show(imagePlane, false);
    Show(BackGroundFighter, false);
}

// --- Selection ------------------------------------------------------------------------------

void FormFighter::NextPlayer() {
    Sound("fly");
    // Wraps from the last fighter to the first; PreviousPlayer wraps the other way.
    showing_player = showing_player + 1 >= total_num_player ? 0 : showing_player + 1;
    OpenPlayer();
}

void FormFighter::PreviousPlayer() {
    Sound("fly");
    showing_player = showing_player - 1 < 0 ? total_num_player - 1 : showing_player - 1;
    OpenPlayer();
}

void FormFighter::ChosenPlayer(int a) {
    Sound("fly");
    // A negative index goes to the last fighter, and one past the end is held at the last, so
    // showing_player stays a valid index for the arrays read in OpenPlayer.
    showing_player = a < 0 ? total_num_player - 1 : std::min(a, total_num_player - 1);
    OpenPlayer();
}

void FormFighter::MoveByDrag() {
    if (chosenByDrag) ChosenPlayer(chosenByDrag->currentPage());
}

void FormFighter::MoveBarFighter(Vector2 a) {
    if (Fighter_Bar) Fighter_Bar->SetValue(a.x);
}

// --- Redraw ---------------------------------------------------------------------------------

void FormFighter::MovePlayer(int a) {
    // The three layers use the same child order, with child k belonging to fighter k, so one index
    // picks the matching parts.
    for (const ObjectRef& layer : {topPlayer, midPlayer, botPlayer}) {
        if (!layer) continue;
        Transform& t = layer->transform();
        for (int k = 0; k < t.childCount(); ++k) t.GetChild(k)->gameObject().SetActive(k == a);
    }
}

// Redraws the whole screen for showing_player; the selection methods set that index first and then
// call this. Everything is put in the unselected state before the chosen fighter is lit, so the
// previous choice need not be known.
void FormFighter::OpenPlayer() {
    const int i = showing_player;
    for (int k = 0; k < N; ++k) {
        Show(typeplayer_2_type[k], false);
        Show(giamaybay[k], false);
        Show(typeplayer_mini[k], true);
        Show(typeplayer_mini2[k], false);
    }
    MovePlayer(i);
    Show(typeplayer_mini[i], false);
    Show(typeplayer_mini2[i], true);
    Show(typeplayer_2_type[i], true);
    Show(giamaybay[i], true);
    if (Owned(i)) {
        Show(streng, true);
        Show(buy_plane, false);
    } else {
        Show(streng, false);
        Show(buy_plane, true);
        PriceOfPlane();
    }
    if (gameObject().activeInHierarchy() && fireanim) fireanim->FireNow(i);
    Show_strength();
    Log::Debug("FIGHTER", i);
    Show(Previous, i != 0);
    Show(Next, i != N - 1);
}

void FormFighter::PriceOfPlane() {
    const int i = showing_player;
    SetText(priceGoldPlane, NumberFormat::Grouped(static_cast<int64_t>(strength_player[i].priceGold)));
    if (BieuTuongMua) BieuTuongMua->sprite = i <= 4 ? Gold : Gem;
}

// Draws one stat's panel, limitlv or power; the flag picks the widgets, the Store key and the
// record lists together, and mixing them would show one stat's price beside the other's value.
void FormFighter::ShowStep(bool limit) {
    const int i = showing_player;
    const Strength_Player& r = strength_player[i];
    const int value = Store::GetInt(Key(limit ? "limitlv" : "power", i));
    const int max = limit ? r.max_LimitLv : r.max_power;
    Pips(limit ? limitlv_image : power_image, value, max);
    SetText(limit ? limitLv : power, std::to_string(value) + "/" + std::to_string(max));
    const ObjectRef& badge = limit ? maxbtn_lv : maxbtn_pow;
    const ObjectRef& button = limit ? upgrade_lv : upgrade_pow;
    const TextRef& videos = limit ? Price_Video_LimitLv : Price_Video_power;
    // The count label's parent is the group that is hidden as a whole when no step is on offer.
    GameObject* videoGroup = videos && videos->transform().parent() ? &videos->transform().parent()->gameObject() : nullptr;
    const int m = limit ? OfferedLimitStep(i) : OfferedPowerStep(i);
    // -1 covers a stat at its maximum as well as a record that failed its check; both show the
    // badge in place of the button. Past this point `m` can index the step lists.
    if (m < 0) {
        Show(badge, true);
        Show(button, false);
        if (videoGroup) videoGroup->SetActive(false);
        return;
    }
    if (videoGroup) videoGroup->SetActive(true);
    Show(badge, false);
    Show(button, true);
    const int watched = Store::GetInt(VideoKey(i, limit, m));
    const int needed = (limit ? r.CountVideoLimitLv : r.CountVideoPower)[m];
    // Shows the videos still to watch: 3 needed and 1 watched gives 2.
    SetText(videos, std::to_string(std::max(0, needed - watched)));
    if (videoGroup && videoGroup->transform().childCount() > 0)
        if (Text* caption = videoGroup->transform().GetChild(0)->gameObject().GetComponent<Text>())
            caption->SetText(Words("UpgradeByVideo"));
    const bool gem = (limit ? r.isGemprice_limitlv : r.isGemPrice_power)[m];
    if (const ImageRef& icon = limit ? ImageLimitLv : ImagePower) icon->sprite = gem ? Gem : Gold;
    if (button && button->transform().childCount() > 0)
        if (Text* label = button->transform().GetChild(0)->gameObject().GetComponent<Text>())
            label->SetText(Words(gem ? "UpgradebyGem" : "UpgradeByCoin"));
    // The price shown comes from the same functions that charge it, so the discount for watched
    // videos is already in it.
    const int price = limit ? LimitPrice(i, m) : PowerPrice(i, m);
    SetText(limit ? price_limitLv : price_power, NumberFormat::Grouped(static_cast<int64_t>(price)));
}

// The full redraw after a change of fighter, stat or balance. The readiness checks run before
// CheckToShowNote, which draws from the flags they set.
void FormFighter::Show_strength() {
    for (int j = 0; j < static_cast<int>(strength_player.size()); ++j) {
        if (!Store::HasKey(Key("limitlv", j))) Store::SetInt(Key("limitlv", j), kStartStat);
        if (!Store::HasKey(Key("power", j))) Store::SetInt(Key("power", j), kStartStat);
    }
    const int i = showing_player;
    ShowStep(true);
    ShowStep(false);
    SetText(Fighter_CP, "<color=yellow>" + Words("Fighter_CP") + "</color> " + std::to_string(ShowCP_Fighter(i)));
    SetText(Total_CP, "<color=yellow>" + Words("total_CP") + "</color> " + std::to_string(Total_CP_int()));
    const bool vip = Store::GetInt("currentVip") > 3;
    // Turns the factor into the bonus shown: 1.15 gives 15. Rounding is needed because the float
    // product can lie just below 15, and a plain cast would then show 14.
    const long percent = std::lrint((VipDamage() - 1.0f) * 100.0f);
    for (const TextRef& t : {Fighter_CP, Total_CP}) {
        if (!t) continue;
        t->SetResizeTextForBestFit(true);
        if (t->transform().childCount() == 0) continue;
        GameObject& note = t->transform().GetChild(0)->gameObject();
        note.SetActive(vip);
        if (Text* line = note.GetComponent<Text>(); line && vip)
            line->SetText("<color=\"#20E8F1FF\"> +" + std::to_string(percent) + "% " + Words("VipEffect") + "</color>");
    }
    CheckToUpgradePower();
    CheckToUpgradeLimitLv();
    CheckToBuyFighter();
    notification();
    CheckToShowNote();
    Earn_gift::UpFighter(i);
}

// --- Combat power and damage ---------------------------------------------------------------

int FormFighter::ShowCP_Fighter(int a) const {
    if (!ValidFighter(a) || a >= static_cast<int>(strength_player.size())) return 0;
    const Strength_Player& r = strength_player[a];
    const int index = Store::GetInt(Key("limitlv", a)) - kStartStat;
    if (index < 0 || index >= static_cast<int>(r.Basic_CP.size())) return 0;
    const float skin = 1.0f + r.DameSkin * static_cast<float>(Store::GetInt(Key("mactype", a)));
    const float base = static_cast<float>(r.Basic_CP[index] * Store::GetInt(Key("power", a)));
    return static_cast<int>(std::lrint(skin * base * VipDamage()));
}

int FormFighter::Total_CP_int() const {
    int total = 0;
    // damua is 1 for an owned fighter and 0 for one not bought, so the product leaves the latter
    // out of the sum.
    for (int a = 0; a < N; ++a) total += ShowCP_Fighter(a) * Store::GetInt(Key("damua", a));
    return total;
}

// --- Steps, gates and prices ----------------------------------------------------------------

int FormFighter::GateLimitLv(int fighter, int stat) const {
    // The campaign level needed for the next limit step. It rises by 3 with each point: with a
    // first level of 5, stat 10 needs 5, stat 11 needs 8 and stat 12 needs 11.
    return strength_player[fighter].fistLvUpgradeLvMax + 3 * stat - 30;
}

int FormFighter::GatePower(int fighter, int stat) const {
    // Rises by 2 with each point: with a first level of 5, stat 10 needs 5 and stat 12 needs 9.
    return strength_player[fighter].firstLvUpgradePower + 2 * stat - 20;
}

// Gives the index of the next step in the price, currency and video lists, so a stat of kStartStat
// + 2 gives 2. Returns -1 for an unknown fighter, a record that failed its check, a stat at its
// maximum or below the start. Callers index the lists with the result and test nothing more than
// its sign. Level, ownership and balance are not looked at here.
int FormFighter::OfferedLimitStep(int fighter) const {
    if (!ValidFighter(fighter) || fighter >= static_cast<int>(strength_player.size())) return -1;
    const Strength_Player& r = strength_player[fighter];
    const int L = Store::GetInt(Key("limitlv", fighter), kStartStat);
    const int m = L - kStartStat;
    if (!r.checked || L >= r.max_LimitLv || m < 0) return -1;
    const size_t s = static_cast<size_t>(m);
    if (s >= r.price_limitlv.size() || s >= r.isGemprice_limitlv.size() || s >= r.CountVideoLimitLv.size()) return -1;
    return m;
}

int FormFighter::OfferedPowerStep(int fighter) const {
    if (!ValidFighter(fighter) || fighter >= static_cast<int>(strength_player.size())) return -1;
    const Strength_Player& r = strength_player[fighter];
    const int P = Store::GetInt(Key("power", fighter), kStartStat);
    const int m = P - kStartStat;
    if (!r.checked || P >= r.max_power || m < 0) return -1;
    const size_t s = static_cast<size_t>(m);
    // The lists are measured again, so a result of 0 or more is a valid index in each of the
    // three.
    if (s >= r.price_power.size() || s >= r.isGemPrice_power.size() || s >= r.CountVideoPower.size()) return -1;
    return m;
}

// A gold step is cheaper by each video watched on it, never below 0; a gem step costs its full
// price, and shows it.
int FormFighter::LimitPrice(int fighter, int step) const {
    const Strength_Player& r = strength_player[fighter];
    if (r.isGemprice_limitlv[step]) return r.price_limitlv[step];
    const int watched = Store::GetInt(VideoKey(fighter, true, step));
    // With a price of 5000 and 1000 off per video, three videos leave 2000; six would go below
    // zero and are held at 0.
    return std::max(0, r.price_limitlv[step] - watched * PriceVideoCoin[fighter]);
}

int FormFighter::PowerPrice(int fighter, int step) const {
    const Strength_Player& r = strength_player[fighter];
    if (r.isGemPrice_power[step]) return r.price_power[step];
    // Counts the power videos alone; those watched for limitlv have their own key and do not lower
    // this price.
    const int watched = Store::GetInt(VideoKey(fighter, false, step));
    return std::max(0, r.price_power[step] - watched * PriceVideoCoin[fighter]);
}

// Brings together the conditions for paying for a step: one is offered, the fighter is owned, the
// campaign level reaches the gate, and the balance covers the price after the video discount. The
// offer is tested first because the price functions index with `m`.
bool FormFighter::StepOpen(int fighter, bool limit) const {
    const int m = limit ? OfferedLimitStep(fighter) : OfferedPowerStep(fighter);
    if (m < 0 || !Owned(fighter)) return false;
    const int stat = Store::GetInt(Key(limit ? "limitlv" : "power", fighter));
    if (Store::GetInt("level_name") < (limit ? GateLimitLv(fighter, stat) : GatePower(fighter, stat))) return false;
    const Strength_Player& r = strength_player[fighter];
    const bool gem = (limit ? r.isGemprice_limitlv : r.isGemPrice_power)[m];
    return Store::GetInt(gem ? "gem" : "gold") >= (limit ? LimitPrice(fighter, m) : PowerPrice(fighter, m));
}

// --- Paying -----------------------------------------------------------------------------------

void FormFighter::BuyByGold() {
    const int i = showing_player;
    const Strength_Player& r = strength_player[i];
    // The level comes before ownership and money, so a locked fighter shows which level it needs,
    // not a lack of currency.
    if (Store::GetInt("level_name") < levelToActiveFighter[i]) {
        LockPopup(Words("PassLevel") + " " + std::to_string(levelToActiveFighter[i]));
        return;
    }
    // A second tap on a fighter just bought, or a record that failed its check, charges nothing.
    if (Owned(i) || !r.checked) return;
    // The record decides the currency, so despite the method's name this can charge gems.
    const char* currency = r.isBuyByGem ? "gem" : "gold";
    if (Store::GetInt(currency) < r.priceGold) {
        NotEnough(r.isBuyByGem);
        return;
    }
    Sound("coins");
    // Earn with a negative amount is the charge; the balance was compared with the same price just
    // above.
    Earn_gift::Earn(currency, -r.priceGold);
    Store::SetInt(Key("damua", i), 1);
    Store::SetInt(Key("damua", i) + "_countEnemy", Store::GetInt("Q0"));
    if (controller && controller->formCoinGem) controller->formCoinGem->UpdateGold();
    Earn_gift::UpFighter(i);
    // The new ownership mark makes this redraw swap the buy panel for the upgrade panel.
    OpenPlayer();
}

// Handles both stats. A gate not reached opens the lock popup, a missing step or an unowned
// fighter does nothing, and a balance too low leads to the matching shop panel. Whichever way it
// goes, AfterUpgradeButton runs at the end.
void FormFighter::UpgradeByCurrency(bool limit) {
    const int i = showing_player;
    const Strength_Player& r = strength_player[i];
    const char* statKey = limit ? "limitlv" : "power";
    const int stat = Store::GetInt(Key(statKey, i));
    const int gate = limit ? GateLimitLv(i, stat) : GatePower(i, stat);
    const int m = limit ? OfferedLimitStep(i) : OfferedPowerStep(i);
    if (Store::GetInt("level_name") < gate) {
        const std::string text = Words("PassLevel") + " " + std::to_string(gate) + " " + Words("toContinueUpgrading");
        if (limit) {
            Sound("click");
            LockPopup(text);
        } else {
            LockPopup(text);
            Sound("click");
        }
    } else if (m >= 0 && Owned(i)) {
        const bool gem = (limit ? r.isGemprice_limitlv : r.isGemPrice_power)[m];
        // Taken while the Store still holds the old stat, so raising the stat below does not
        // change what this step costs.
        const int price = limit ? LimitPrice(i, m) : PowerPrice(i, m);
        const char* currency = gem ? "gem" : "gold";
        if (Store::GetInt(currency) < price) {
            NotEnough(gem);
        } else {
            // Payment and step in one store change.
            Sound("coins");
            Store::SetInt(Key(statKey, i), stat + 1);
            Earn_gift::Earn(currency, -price);
            // The upgrade counter that FormDailyTask sets back to 0 each new day; StepByVideo
            // raises it as well.
            Store::SetInt("Q105", Store::GetInt("Q105") + 1);
            if (controller && controller->formCoinGem) controller->formCoinGem->UpdateGold();
            // Follows the payment, so the next step's price and the readiness flags are worked out
            // from the new stat and balance.
            Show_strength();
            if (Dorv_Interface* facade = Dorv_Interface::Current) {
                facade->Upgrade_By_Currency();
                if (limit)
                    facade->UpgradeLimitLevelFighter(i + 1);
                else
                    facade->UpgradePowerFighter(i + 1);
            }
        }
    }
    AfterUpgradeButton(limit);
}

void FormFighter::Upgrade_limitlv() { UpgradeByCurrency(true); }

void FormFighter::Upgrade_power() { UpgradeByCurrency(false); }

// Runs after a refused press too, so the first tap ends the hint even if nothing was bought.
void FormFighter::AfterUpgradeButton(bool limit) {
    Show(TutorialStep[limit ? 1 : 0], false);
    Store::SetInt(limit ? "TutorialStep2" : "TutorialStep1", 1);
    ReadinessPass();
    ReadinessPass();
}

// Renews the flags and the NoteUpgrade markers. The notes of the fighter on screen are drawn by
// CheckToShowNote, which is not part of this pass.
void FormFighter::ReadinessPass() {
    CheckToUpgradePower();
    CheckToUpgradeLimitLv();
    CheckToBuyFighter();
    notification();
}

// --- Videos -----------------------------------------------------------------------------------

void FormFighter::BeforeVideo(bool limit) {
    const int i = showing_player;
    const int stat = Store::GetInt(Key(limit ? "limitlv" : "power", i));
    const int gate = limit ? GateLimitLv(i, stat) : GatePower(i, stat);
    const int m = limit ? OfferedLimitStep(i) : OfferedPowerStep(i);
    if (Store::GetInt("level_name") < gate) {
        LockPopup(Words("PassLevel") + " " + std::to_string(gate) + " " + Words("toContinueUpgrading"));
        Sound("click");
    } else if (m >= 0 && Owned(i)) {
        // Recorded before the video is requested, so a reward that arrives during the call already
        // finds it. It keeps the fighter and the step, because the player may move to another
        // fighter in the meantime.
        videoRequest_ = VideoRequest{i, m, limit};
        Dorv_Interface* facade = Dorv_Interface::Current;
        if (!facade || !facade->ShowVideoAd(limit ? 11 : 10, facade->RewardCallback())) {
            // No video opened: nothing may complete this request.
            if (videoRequest_ && videoRequest_->fighter == i && videoRequest_->step == m) videoRequest_.reset();
        }
    }
    AfterUpgradeButton(limit);
}

void FormFighter::BeforeCheckUpgradeLimitLv() { BeforeVideo(true); }

void FormFighter::BeforeCheckUpgradePower() { BeforeVideo(false); }

// Counts one finished video. It needs the request that BeforeVideo left for the same stat; without
// one, nothing is stored.
void FormFighter::StepByVideo(bool limit) {
    if (!videoRequest_ || videoRequest_->limit != limit) {
        Log::Info("FormFighter: a video reward without its request counts nothing");
        return;
    }
    const VideoRequest request = *videoRequest_;
    // Copied and cleared before anything is counted, so one request cannot be rewarded twice.
    videoRequest_.reset();
    // The fighter comes from the request, not from showing_player, which may have changed while
    // the video played.
    const int i = request.fighter;
    const char* statKey = limit ? "limitlv" : "power";
    const int stat = Store::GetInt(Key(statKey, i));
    const int gate = limit ? GateLimitLv(i, stat) : GatePower(i, stat);
    const int m = limit ? OfferedLimitStep(i) : OfferedPowerStep(i);
    // The stat may have moved on since the request: if step 2 was asked for and then paid with
    // gold, step 3 is now on offer and this video counts for neither.
    if (m != request.step || Store::GetInt("level_name") < gate || !Owned(i)) {
        Log::Info("FormFighter: the step a video was asked for is no longer open");
        return;
    }
    const std::string key = VideoKey(i, limit, m);
    const int watched = Store::GetInt(key) + 1;
    Store::SetInt(key, watched);
    const Strength_Player& r = strength_player[i];
    // With three videos needed, the first two are only stored, which lowers the price of a gold
    // step, and the third raises the stat without a charge.
    if (watched >= (limit ? r.CountVideoLimitLv : r.CountVideoPower)[m]) {
        Sound("coins");
        Store::SetInt(Key(statKey, i), stat + 1);
        Store::SetInt("Q105", Store::GetInt("Q105") + 1);
        if (Dorv_Interface* facade = Dorv_Interface::Current) {
            if (limit)
                facade->UpgradeLimitLevelFighter(i + 1);
            else
                facade->UpgradePowerFighter(i + 1);
        }
    }
    Show_strength();
}

void FormFighter::Upgrade_LimitLV_By_Video() { StepByVideo(true); }

void FormFighter::Upgrade_power_By_Video() { StepByVideo(false); }

// --- Readiness --------------------------------------------------------------------------------

void FormFighter::CheckToUpgradePower() {
    const int level = Store::GetInt("level_name");
    for (int j = 0; j < N; ++j) {
        if (!Owned(j)) {
            isEnoughtPower[j] = false;
            continue;
        }
        const int P = Store::GetInt(Key("power", j));
        if (P >= strength_player[j].max_power) continue;
        const int m = OfferedPowerStep(j);
        // -1 has to be caught before `m` is used as an index into the price and currency lists.
        if (m < 0) {
            isEnoughtPower[j] = false;
        } else {
            const Strength_Player& r = strength_player[j];
            const char* currency = r.isGemPrice_power[m] ? "gem" : "gold";
            isEnoughtPower[j] = level >= GatePower(j, P) && Store::GetInt(currency) >= r.price_power[m];
        }
        notification();
    }
}

// The limitlv counterpart of CheckToUpgradePower. strength_player has to hold a record for each of
// the N fighters, since it is indexed directly.
void FormFighter::CheckToUpgradeLimitLv() {
    const int level = Store::GetInt("level_name");
    for (int j = 0; j < N; ++j) {
        if (!Owned(j)) {
            isEnoughtLimitLV[j] = false;
            continue;
        }
        const int L = Store::GetInt(Key("limitlv", j));
        if (L >= strength_player[j].max_LimitLv) continue;
        const int m = OfferedLimitStep(j);
        if (m < 0) {
            isEnoughtLimitLV[j] = false;
        } else {
            const Strength_Player& r = strength_player[j];
            const char* currency = r.isGemprice_limitlv[m] ? "gem" : "gold";
            // Ready means that both hold: the campaign level has reached the gate for the current
            // stat, and the step's own currency covers its listed price.
            isEnoughtLimitLV[j] = level >= GateLimitLv(j, L) && Store::GetInt(currency) >= r.price_limitlv[m];
        }
        notification();
    }
}

void FormFighter::CheckToBuyFighter() {
    const int level = Store::GetInt("level_name");
    for (int j = 0; j < N; ++j) {
        // The level from which a fighter is considered rises by 4 with the index: fighter 3 from
        // level 4, fighter 5 from level 12. Up to index 2 the bound is 0 or less.
        if (Store::GetInt(Key("damua", j)) != 0 || level < 4 * j - 8) continue;
        const Strength_Player& r = strength_player[j];
        isEnoughtToBuyFighter[j] = r.checked && Store::GetInt(r.isBuyByGem ? "gem" : "gold") >= r.priceGold;
    }
}

// Folds the flags of all fighters into Step1 for limitlv and Step2 for power; one ready fighter is
// enough to light every NoteUpgrade marker.
void FormFighter::notification() {
    if (std::any_of(isEnoughtLimitLV.begin(), isEnoughtLimitLV.end(), [](bool b) { return b; })) Step1 = true;
    if (std::any_of(isEnoughtPower.begin(), isEnoughtPower.end(), [](bool b) { return b; })) Step2 = true;
    for (const ObjectRef& note : NoteUpgrade) Show(note, Step1 || Step2);
}

// Step1 and Step2 speak for the whole roster, so the two upgrade notes also look at the flags of
// the fighter on screen: another fighter's readiness does not light them.
void FormFighter::CheckToShowNote() {
    const int i = showing_player;
    if (Step1 || Step2) {
        Show(ILIMIT, isEnoughtLimitLV[i]);
        Show(IPOWER, isEnoughtPower[i]);
    } else {
        for (const ObjectRef& note : NoteUpgrade) Show(note, false);
        Show(ILIMIT, false);
        Show(IPOWER, false);
    }
    Show(NOTEBUYFIGHTER, isEnoughtToBuyFighter[i]);
}

void FormFighter::CheckShowNoteUpgrade() { ReadinessPass(); }

// --- Refusals and sounds -----------------------------------------------------------------------

void FormFighter::LockPopup(const std::string& text) {
    FormLockBuyFighter* popup = uIcontroler ? uIcontroler->formLockBuyFighter.get() : nullptr;
    if (!popup) return;
    if (popup->lock_text) popup->lock_text->SetText(text);
    popup->Open();
}

// A lack of gems opens a panel held by the controller, a lack of gold one held by the mini shop;
// if the owner is not set, the refusal shows nothing.
void FormFighter::NotEnough(bool gem) {
    if (gem) {
        if (controller && controller->buymore2) controller->buymore2->SetActive(true);
    } else if (uIcontroler && uIcontroler->formMiniShop && uIcontroler->formMiniShop->buymore1) {
        uIcontroler->formMiniShop->buymore1->SetActive(true);
    }
}

void FormFighter::Sound(const char* which) {
    if (!controller) return;
    const std::string s = which;
    // A name other than "coins" or "fly" plays the click sound.
    controller->PlaySound(s == "coins" ? controller->coins : s == "fly" ? controller->fly : controller->click);
}
