/*
 * Drives a hidden panel that edits the save. HackLV1 enables a button and HackLv2 shows the panel,
 * each by counting taps; Hack_Ok then reads the input fields in turn and writes stored keys,
 * controller state and button visibility. UpdateHack sets the controls from the developer switches
 * on the first frame and schedules UpdateTextHack, which builds the status line.
 */
#include "devtools/FormHack.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "battle/DeveloperSwitch.h"
#include "battle/Done_GameController.h"
#include "platform/audio/AudioSource.h"
#include "platform/store/Store.h"
#include "progression/Control_VipSystem.h"
#include "progression/FormTranformer.h"
#include "screens/FormBoss.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace {

constexpr int kTransformers = 7;
constexpr int kLevels = 60;

void Show(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

// A field's content as a whole number that fits 32 bits; nothing otherwise (empty included).
std::optional<int> Number(const Ref<InputField>& field) {
    if (!field) return std::nullopt;
    const std::string& text = field->text();
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars takes a minus sign but no plus, so one leading plus is skipped: "+50" gives 50.
    if (begin != end && *begin == '+') ++begin;
    int value = 0;
    auto [last, error] = std::from_chars(begin, end, value);
    // The whole text must be consumed, so "12a" is refused, as is 3000000000, which overflows an
    // int.
    if (begin == end || error != std::errc() || last != end) return std::nullopt;
    return value;
}

bool On(const Ref<Toggle>& t) { return t && t->isOn(); }

// A switch key: 1 while on, removed while off.
void Switch(const char* key, bool on) {
    // Removing the key, instead of storing 0, leaves nothing behind for a reader that tests only
    // for presence.
    if (on) Store::SetInt(key, 1);
    else Store::DeleteKey(key);
}

Text* WaveCounter(Done_GameController* c) {
    return c && c->formParameterCampaign ? c->formParameterCampaign->txtWave.get() : nullptr;
}

}  // namespace

void FormHack::OnFirstFrame() {
    if (!controller) controller = Done_GameController::Current;
    UpdateHack();
}

void FormHack::UpdateHack() {
    const bool hacker = DeveloperSwitch::Has("YouAreHacker");
    if (Lv_ShowRate) Lv_ShowRate->gameObject().SetActive(hacker);
    // The enemy count is a developer's readout, hidden from players.
    if (controller && controller->HackDeBug) controller->HackDeBug->gameObject().SetActive(hacker);
    // The wave counter is only turned on here; without the switch it keeps its state.
    if (hacker) {
        if (Text* wave = WaveCounter(controller.get())) wave->gameObject().SetActive(true);
    }
    Show(panelHackDailyChallenger, hacker);
    Show(HackWin_Btn, DeveloperSwitch::GetInt("YouAreHacker") == 1);
    Show(HackBt, DeveloperSwitch::Has("HackBatTu"));
    if (HackAds) HackAds->SetIsOnWithoutNotify(DeveloperSwitch::GetInt("HackAds") == 1);
    if (HackTime) HackTime->SetIsOnWithoutNotify(DeveloperSwitch::GetInt("HackTime") == 1);
    CallLater("UpdateTextHack", 4.0f, [this] { UpdateTextHack(); });
}

void FormHack::HackLV1() {
    ++hackLv_1;
    // This tests equality, so with the default of 5 the fifth tap enables the button and a sixth
    // disables it again.
    const bool unlocked = hackLv_1 == firstUnlockTaps;
    if (hack2) hack2->interactable = unlocked;
    if (unlocked && controller && controller->victory) controller->victory->Play();
}

void FormHack::HackLv2() {
    ++hackLv_2;
    // Only the tap that lands on the count opens the panel; later ones just raise the counter
    // until Hack_Ok resets it.
    if (hackLv_2 == secondUnlockTaps) Show(panelHack, true);
}

void FormHack::Hack_Ok() {
    // The switch and the counters are written before any field is read, so they hold even when the
    // apply stops early.
    Store::SetInt("YouAreHacker", 1);
    hackLv_1 = 0;
    hackLv_2 = 0;

    // A field that holds no number ends the apply there, the panel left open.
    const std::optional<int> cards = Number(countCard);
    if (!cards) return;
    FormTranformer* transformers = UIcontrol ? UIcontrol->formTranformer.get() : nullptr;
    for (int i = 0; i < kTransformers; ++i) {
        // An index beyond the transformers' list, or a missing list, falls back to the default
        // prefix.
        const std::string prefix = transformers && i < static_cast<int>(transformers->infoTranforms.size())
                                       ? transformers->infoTranforms[static_cast<size_t>(i)].namePrefabCard
                                       : std::string(FormTranformer::kDefaultCardPrefix);
        Store::SetInt(prefix + std::to_string(i), *cards);
    }

    const std::optional<int> gold = Number(goldhack);
    // Stopping here keeps the card counts already stored but leaves gold and everything after it
    // unchanged.
    if (!gold) return;
    Store::SetInt("gold", *gold);

    const std::optional<int> level = Number(levelhack);
    if (!level) return;
    // The stars move by exactly the change of the frontier, as the start-up recount expects.
    const int frontier = Store::GetInt("level_name");
    // With a stored frontier of 10 and 21 typed, the frontier becomes 20 and the stars grow by 10;
    // a lower level takes stars away. The old frontier must be read before level_name is
    // overwritten.
    Store::SetInt("Star_Campaign", Store::GetInt("Star_Campaign") + (*level - 1 - frontier));
    Store::SetInt("level_name", *level - 1);

    if (Text* wave = WaveCounter(controller.get())) wave->gameObject().SetActive(true);

    const std::optional<int> gem = Number(gemHack);
    if (!gem) return;
    Store::SetInt("gem", *gem);

    Show(btnhack, On(hack));
    Switch("HackDestroy", On(hack));

    Switch("isNewXacSuat", On(isNewXacSuat));
    if (controller) controller->isNewProbability = On(isNewXacSuat);

    const std::optional<int> share = Number(XacSuatBP);
    if (!share) return;
    Store::SetInt("xSBP", *share);

    // Report, HackPower and HackWin only show or hide an object here, while HackTime, HackBatTu
    // and HackAds are also stored.
    Show(Reportter, On(Report));
    Show(HackPower_Btn, On(HackPower));
    Switch("HackTime", On(HackTime));
    Show(HackWin_Btn, On(HackWin));
    Switch("HackBatTu", On(HackBatTu));
    Show(HackBt, On(HackBatTu));
    Switch("HackAds", On(HackAds));

    // Runs after the level field and overrides it: level_name becomes 59, the hard and hell keys
    // are set for 0 to 59, and the stars become 180. Leaving the toggle off undoes none of this.
    if (On(Unlock_all)) {
        Store::SetInt("level_name", kLevels - 1);
        for (int i = 0; i < kLevels; ++i) {
            Store::SetInt("level_name_hard" + std::to_string(i), 1);
            Store::SetInt("level_name_hell" + std::to_string(i), 1);
        }
        Store::SetInt("Star_Campaign", 3 * kLevels);
    }

    // The refreshes follow the writes, and the panel closes only after a complete apply.
    UpdateTextHack();
    if (controller && controller->formCoinGem) controller->formCoinGem->UpdateGold();
    if (UIcontrol && UIcontrol->formBoss) UIcontrol->formBoss->Unlock_Boss();
    Show(panelHack, false);
}

std::string FormHack::General(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

void FormHack::UpdateTextHack() {
    if (!Lv_ShowRate) return;
    Done_GameController* c = controller ? controller.get() : Done_GameController::Current;
    Control_VipSystem* vip = VipSystem ? VipSystem.get() : Control_VipSystem::Current;
    // Without a VIP system the factors read 1 and the bonuses 0, so the line shows the base values
    // 9 and 20.
    auto f = [vip](int n) { return General(vip ? vip->BenefitFloat(n) : 1.0f); };
    auto i = [vip](int n) { return vip ? vip->BenefitInt(n) : 0; };
    Lv_ShowRate->SetText("Level Show Rate: " + std::to_string(c ? c->RandomRate : 0) + "__Coins x " + f(1) +
                         "__Gems + x " + f(2) + "__ buy Lucky wheel x " + f(3) + "__SuperPower Time All = " +
                         std::to_string(i(4) + 9) + "__ Atk x " + f(6) + "__Time Shield = " +
                         std::to_string(i(8) + 20) + "__");
}
