/*
 * Shows one fighter's transformer at a time and lets the player buy it and level it up with cards.
 * The selection methods change showing_player and call OpenPlayer, which redraws everything from
 * the stored values. Ownership, level and card count live in the store under per-fighter keys,
 * while prices and limits come from infoTranforms. CheckRecord has to pass a record before
 * BuyByGold or Upgrade_power will act on it. DameIncrease turns the same stored values into the
 * damage bonus.
 */
#include "progression/FormTranformer.h"

#include <algorithm>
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
#include "progression/FormCardTransform.h"
#include "progression/FormBuyMoreCardTransformer.h"
#include "progression/FormFighter.h"
#include "progression/FormLockBuyFighter.h"
#include "screens/FireAnim.h"
#include "screens/FormMenuHome.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace {

constexpr int N = FormTranformer::total_num_player;

const std::array<std::string, N>& OwnedKeys() {
    static const std::array<std::string, N> keys = [] {
        std::array<std::string, N> k;
        // The spelling is part of the stored key; changing it would lose track of transformers
        // already bought.
        for (int i = 0; i < N; ++i) k[i] = "Transfomer" + std::to_string(i);
        return k;
    }();
    return keys;
}

std::string Words(const std::string& key) {
    const LocalizationManager* texts = LocalizationManager::instance;
    // Without a localization table the key itself is shown, so the player still sees some text.
    return texts ? texts->GetLocalizedValue(key) : key;
}

void Show(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

void SetText(const Ref<Text>& t, const std::string& s) {
    if (t) t->SetText(s);
}

// Ownership is stored as exactly 1 under "damua" and the index, for example "damua3".
bool FighterOwned(int i) { return Store::GetInt("damua" + std::to_string(i)) == 1; }

// `key` is `prefix` followed by the digit of `i`; rebuilt only when the prefix changed.
const std::string& KeyOf(std::string& key, const std::string& prefix, int i) {
    // A single character is appended, so `i` must lie between 0 and 9.
    const char digit = static_cast<char>('0' + i);
    // Length, last digit and prefix are compared in place, so an unchanged key costs no new
    // string. With prefix "card" and index 3 the cached "card3" is kept.
    if (key.size() != prefix.size() + 1 || key.back() != digit || key.compare(0, prefix.size(), prefix) != 0)
        key = prefix + digit;
    return key;
}

}  // namespace

FormTranformer::FormTranformer() {
    isDelayClose = true;
    strBack = "default";
}

// Returns a reference into the cache, which callers may hold while the prefix stays the same. `i`
// must be a valid index of infoTranforms.
const std::string& FormTranformer::CardKey(int i) const { return KeyOf(cardKeys_[i], infoTranforms[i].namePrefabCard, i); }

const std::string& FormTranformer::LevelKey(int i) const {
    return KeyOf(levelKeys_[i], infoTranforms[i].namePrefabUpgradeTranform, i);
}

bool FormTranformer::CheckRecord(int fighter, const std::string& file) {
    if (fighter < 0 || fighter >= static_cast<int>(infoTranforms.size()) || fighter >= N) return false;
    // The rules are tried in order and the first broken one is reported. The list needs one count
    // per level step: a maximum of 3 needs 3 entries, for 0 to 1, 1 to 2 and 2 to 3. Prices below
    // 1 are refused because a purchase would then cost nothing or add cards.
    InfoTranform& r = infoTranforms[fighter];
    std::string fault;
    if (r.maxLevelTranformer < 0) fault = "maxLevelTranformer is negative";
    else if (static_cast<int>(r.cardToUpgrade.size()) != r.maxLevelTranformer)
        fault = "cardToUpgrade has " + std::to_string(r.cardToUpgrade.size()) + " entries, needs " +
                std::to_string(r.maxLevelTranformer);
    else if (r.priceCard < 1) fault = "priceCard is below 1";
    else if (std::any_of(r.cardToUpgrade.begin(), r.cardToUpgrade.end(), [](int v) { return v < 1; }))
        fault = "cardToUpgrade holds a count below 1";
    r.checked = fault.empty();
    if (!r.checked)
        Log::Error("Transformer table ", file, ": fighter ", fighter, ": ", fault, "; it is not offered");
    return r.checked;
}

// Returns a fraction, not a percentage. With 10 percent at unlock, 5 per level and level 2, an
// owned transformer gives 0.10 + 0.10 = 0.20. An index out of range or a transformer not owned
// gives 0.
float FormTranformer::DameIncrease(int noHero) const {
    if (noHero < 0 || noHero >= static_cast<int>(infoTranforms.size()) || noHero >= N) return 0.0f;
    const int owned = Store::GetInt(OwnedKeys()[noHero]);
    if (owned == 0) return 0.0f;
    const InfoTranform& info = infoTranforms[noHero];
    const int level = Store::GetInt(LevelKey(noHero));
    return static_cast<float>(owned) * (static_cast<float>(info.dameIncreaseAfterUnlock) / 100.0f +
                                        static_cast<float>(level * info.dameIncreeseEachCardUpgrade) / 100.0f);
}

// --- Opening and closing -------------------------------------------------------------------

void FormTranformer::Open() {
    FormBase::Open();
    // Redraws for the current selection, since ownership and card counts may have changed while
    // the form was closed.
    OpenPlayer();
    Sound("click");
    FormFighter* hangar = uIcontroler ? uIcontroler->formFighter.get() : nullptr;
    if (hangar) hangar->Close();
    Show(imagePlane, true);
    Show(BackGroundFighter, true);
    if (controller && controller->formMenuHome) controller->formMenuHome->Close();
}

void FormTranformer::Close() {
    Sound("click");
    FormBase::Close();
    FormFighter* hangar = uIcontroler ? uIcontroler->formFighter.get() : nullptr;
    // Reverses the step in Open that closed the hangar, so leaving this form leads back there.
    if (hangar) hangar->Open();
    if (controller) controller->ShowAdsOnBack();
    Show(imagePlane, false);
    Show(BackGroundFighter, true);
    if (controller && controller->formMenuHome) controller->formMenuHome->Close();
}

// --- Selection ------------------------------------------------------------------------------

void FormTranformer::NextPlayer() {
    Sound("fly");
    // Wraps past the last fighter to index 0. OpenPlayer hides the arrows at both ends, but the
    // wrap keeps the index valid however this is called.
    showing_player = showing_player + 1 >= total_num_player ? 0 : showing_player + 1;
    OpenPlayer();
}

void FormTranformer::PreviousPlayer() {
    Sound("fly");
    showing_player = showing_player - 1 < 0 ? total_num_player - 1 : showing_player - 1;
    OpenPlayer();
}

void FormTranformer::ChosenPlayer(int a) {
    Sound("fly");
    // Out-of-range values both land on the last fighter: a negative one wraps there and one too
    // large is clamped.
    showing_player = a < 0 ? total_num_player - 1 : std::min(a, total_num_player - 1);
    OpenPlayer();
}

void FormTranformer::MoveByDrag() {
    // The page the scroll has settled on is taken as the fighter index, so pages must be in
    // fighter order.
    if (chosenByDrag) ChosenPlayer(chosenByDrag->currentPage());
}

void FormTranformer::MoveBarFighter(Vector2 a) {
    if (Fighter_Bar) Fighter_Bar->SetValue(a.x);
}

// --- Redraw ---------------------------------------------------------------------------------

void FormTranformer::MovePlayer(int a) {
    // The three layers hold their children in the same fighter order, so one index picks the
    // matching part in each.
    for (const ObjectRef& layer : {topPlayer, midPlayer, botPlayer}) {
        if (!layer) continue;
        Transform& t = layer->transform();
        for (int k = 0; k < t.childCount(); ++k) t.GetChild(k)->gameObject().SetActive(k == a);
    }
}

void FormTranformer::OpenPlayer() {
    const int i = showing_player;
    // Everything is first set to the unselected state, because the previously shown index is not
    // remembered. The selected fighter is switched on afterwards.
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
    // The upgrade panel needs both the fighter and its transformer; with either one lacking the
    // buy panel is shown, and BuyByGold explains what is missing.
    if (FighterOwned(i) && Store::GetInt(OwnedKeys()[i]) == 1) {
        Show(streng, true);
        Show(buy_plane, false);
    } else {
        Show(buy_plane, true);
        Show(streng, false);
        PriceOfPlane();
    }
    if (fireanim) fireanim->FireNow(i);
    Show_strength();
    Log::Debug("FIGHTER", i);
    Show(Previous, i != 0);
    Show(Next, i != N - 1);
    UpdateCard();
}

void FormTranformer::PriceOfPlane() {
    const InfoTranform& r = infoTranforms[showing_player];
    // The price is a number of cards, which is why the card picture is put beside it.
    SetText(priceGoldPlane, NumberFormat::Grouped(static_cast<int64_t>(r.priceCard)));
    if (BieuTuongMua) BieuTuongMua->sprite = r.spriteCard;
}

void FormTranformer::Show_strength() {
    const int i = showing_player;
    const InfoTranform& r = infoTranforms[i];
    const int L = Store::GetInt(LevelKey(i));
    if (power_image) {
        Transform& t = power_image->transform();
        // Each child is a level pip and its own first child is the filled look. With a maximum of
        // 5 and level 2, pips 0 to 4 are visible and 0 and 1 are filled.
        for (int k = 0; k < t.childCount(); ++k) {
            GameObject& pip = t.GetChild(k)->gameObject();
            pip.SetActive(k < r.maxLevelTranformer);
            if (pip.transform().childCount() > 0) pip.transform().GetChild(0)->gameObject().SetActive(k < L);
        }
    }
    SetText(power, std::to_string(L) + "/" + std::to_string(r.maxLevelTranformer));
    // A level that is negative or beyond the list also counts as the maximum, so the lookup of
    // cardToUpgrade[L] below stays in range.
    const bool atMax = L >= r.maxLevelTranformer || L < 0 || L >= static_cast<int>(r.cardToUpgrade.size());
    Show(maxbtn_pow, atMax);
    Show(upgrade_pow, !atMax);
    if (!atMax) {
        if (ImagePower) ImagePower->sprite = r.spriteCard;
        SetText(price_power, std::to_string(r.cardToUpgrade[L]));
        if (upgrade_pow && upgrade_pow->transform().childCount() > 0)
            if (Text* label = upgrade_pow->transform().GetChild(0)->gameObject().GetComponent<Text>())
                label->SetText(Words("UpgradebyGem"));
    }
    // The whole video price group is hidden on every redraw, whatever the level.
    if (Price_Video_power && Price_Video_power->transform().parent())
        Price_Video_power->transform().parent()->gameObject().SetActive(false);
    for (const TextRef& t : {Fighter_CP, Total_CP})
        if (t) t->SetResizeTextForBestFit(true);
}

void FormTranformer::UpdateCard() {
    const int i = showing_player;
    const InfoTranform& r = infoTranforms[i];
    const int L = Store::GetInt(LevelKey(i));
    SetText(textUpdateCard, std::to_string(Store::GetInt(CardKey(i))));
    if (ImgAddCard) ImgAddCard->sprite = r.spriteCard;
    SetText(dameEachUpgrade, "+" + std::to_string(r.dameIncreeseEachCardUpgrade) + "%\nDAME");
    // Uses the same sum as DameIncrease but in whole percent, 10 + 2 * 5 giving 20. It is shown
    // before purchase too, as what the transformer would give.
    SetText(dameAllBuyTransform,
            "DAME + " + std::to_string(r.dameIncreaseAfterUnlock + L * r.dameIncreeseEachCardUpgrade) + "%");
}

// --- Paying -----------------------------------------------------------------------------------

void FormTranformer::BuyByGold() {
    // Payment is in this fighter's cards, despite the name. The fighter must be owned first, and a
    // shortage of cards leads to the form for getting more instead of a refusal.
    const int i = showing_player;
    const InfoTranform& r = infoTranforms[i];
    if (!FighterOwned(i)) {
        LockPopup(Words("YouMustOwnFighter"));
        return;
    }
    // A second tap on a transformer just bought, or a record that failed its check, charges nothing.
    if (Store::GetInt(OwnedKeys()[i]) == 1 || !r.checked) return;
    const std::string& card = CardKey(i);
    if (Store::GetInt(card) < r.priceCard) {
        if (controller && controller->formBuyMoreCardTransformer) controller->formBuyMoreCardTransformer->Open();
        return;
    }
    Sound("coins");
    // A negative amount takes the price off the card count. Ownership is written next, before the
    // redraw reads it.
    Earn_gift::Earn(card, -r.priceCard);
    Store::SetInt(OwnedKeys()[i], 1);
    UpdateCard();
    // A full redraw is needed because ownership decides which panel shows.
    OpenPlayer();
}

void FormTranformer::Upgrade_power() {
    const int i = showing_player;
    const InfoTranform& r = infoTranforms[i];
    // Only an owned transformer below its maximum levels up, whatever the button showed.
    if (Store::GetInt(OwnedKeys()[i]) != 1 || !FighterOwned(i) || !r.checked) return;
    // Read again from the store instead of trusting the screen, and bounded both by the maximum
    // and by the list that is indexed next.
    const int L = Store::GetInt(LevelKey(i));
    if (L < 0 || L >= r.maxLevelTranformer || L >= static_cast<int>(r.cardToUpgrade.size())) return;
    // Entry L is the price of going from level L to L + 1. With 12 cards and a price of 10, 2
    // cards remain.
    const int need = r.cardToUpgrade[L];
    const std::string& card = CardKey(i);
    const int count = Store::GetInt(card);
    if (count >= need) {
        Store::SetInt(card, count - need);
        Sound("coins");
        Store::SetInt(LevelKey(i), L + 1);
        // Only the numbers and pips change with a level, so OpenPlayer is not needed here.
        UpdateCard();
        Show_strength();
    } else {
        LockPopup("Bạn không đủ thẻ biến hình!");
        Sound("click");
    }
}

void FormTranformer::AddMoreCardTransformer() {
    // Calls the base version on purpose: this form's own Close would open the hangar again and run
    // the ad step.
    FormBase::Close();
    if (controller && controller->formCardTransform) controller->formCardTransform->Open();
    FormFighter* hangar = uIcontroler ? uIcontroler->formFighter.get() : nullptr;
    if (hangar) Show(hangar->BackGroundFighter, false);
}

// --- Refusals and sounds -----------------------------------------------------------------------

void FormTranformer::LockPopup(const std::string& text) {
    FormLockBuyFighter* popup = uIcontroler ? uIcontroler->formLockBuyFighter.get() : nullptr;
    if (!popup) return;
    // The text is set before the popup opens, so it does not appear with the previous message.
    if (popup->lock_text) popup->lock_text->SetText(text);
    popup->Open();
}

void FormTranformer::Sound(const char* which) {
    if (!controller) return;
    const std::string s = which;
    // Names other than "coins" and "fly" play the click sound.
    controller->PlaySound(s == "coins" ? controller->coins : s == "fly" ? controller->fly : controller->click);
}
