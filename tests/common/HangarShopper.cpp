#include "common/HangarShopper.h"

#include <array>
#include <cstdlib>
#include <string>

#include "battle/Done_GameController.h"
#include "common/TestPilot.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/FormFighter.h"
#include "screens/UIcontroler.h"

namespace testing_support {

using namespace platform;

namespace {

constexpr int kFighters = FormFighter::total_num_player;

// A number as a label shows it ("1,050"); -1 when the label shows none.
int Shown(const platform::Text* label) {
    if (!label || !label->gameObject().activeInHierarchy()) return -1;
    std::string digits;
    for (char ch : label->text())
        if (ch >= '0' && ch <= '9') digits += ch;
    return digits.empty() ? -1 : std::atoi(digits.c_str());
}

bool Owned(int fighter) { return Store::GetInt("damua" + std::to_string(fighter)) == 1; }

// One gold step a fighter's screen offers: its button, shown price and the cleared levels it needs.
// The upgrade tutorial's dim covers the buttons; its own button over each does the same.
struct Offer {
    const char* button = nullptr;
    const char* tutorialButton = nullptr;
    int price = -1;
    int gate = 0;
};

struct Shelf {
    bool read = false;
    std::array<Offer, 2> steps{};  // power, level limit; price -1 where none is offered for gold
};

bool GoldIcon(const FormFighter& f, const platform::Image* icon) { return icon && icon->sprite == f.Gold; }

// What the fighter on show offers for gold.
Shelf Read(const FormFighter& f) {
    Shelf s;
    s.read = true;
    const int i = f.showing_player;
    if (!Owned(i)) return s;
    s.steps[0] = {"upgrade_pow", "BtnPower", GoldIcon(f, f.ImagePower.get()) ? Shown(f.price_power.get()) : -1,
                  f.GatePower(i, Store::GetInt("power" + std::to_string(i)))};
    s.steps[1] = {"upgrade_lv", "BtnLimitlv", GoldIcon(f, f.ImageLimitLv.get()) ? Shown(f.price_limitLv.get()) : -1,
                  f.GateLimitLv(i, Store::GetInt("limitlv" + std::to_string(i)))};
    return s;
}

// Taps the arrows until the hangar shows that fighter.
bool Show(TestPilot& pilot, const FormFighter& f, int fighter) {
    for (int guard = 0; guard < 2 * kFighters && f.showing_player != fighter; ++guard) {
        if (!pilot.Tap(f.showing_player < fighter ? "Next" : "Previous")) return false;
        pilot.world().StepSeconds(0.2);
    }
    return f.showing_player == fighter;
}

}  // namespace

int HangarShopper::Spend(TestPilot& pilot, int keep) {
    Done_GameController* c = Done_GameController::Current;
    FormFighter* f = c && c->UIcontrol ? c->UIcontrol->formFighter.get() : nullptr;
    if (!f || !pilot.TapWhenReady("HangarButton")) return 0;
    pilot.world().StepSeconds(0.5);
    const int level = Store::GetInt("level_name");
    std::array<Shelf, kFighters> shelves{};
    int bought = 0;
    for (int guard = 0; guard < 120; ++guard) {
        // Look over every owned fighter once; a fighter's shelf changes only when bought from.
        for (int i = 0; i < kFighters; ++i)
            if (Owned(i) && !shelves[i].read && Show(pilot, *f, i)) shelves[i] = Read(*f);
        const int gold = Store::GetInt("gold");
        int fighter = -1;
        const Offer* best = nullptr;
        bool open = false;  // some owned fighter still shows a gold step, opened yet or not
        for (int i = 0; i < kFighters; ++i)
            for (const Offer& o : shelves[i].steps) {
                if (!o.button || o.price < 0) continue;
                open = true;
                if (level >= o.gate && o.price <= gold - keep && (!best || o.price < best->price)) best = &o, fighter = i;
            }
        if (best) {
            if (!Show(pilot, *f, fighter)) break;
            const char* tap = pilot.Reachable(best->button)       ? best->button
                              : pilot.Reachable(best->tutorialButton) ? best->tutorialButton
                                                                      : nullptr;
            if (!tap) break;
            pilot.Tap(tap);
            pilot.world().StepSeconds(0.3);
            if (Store::GetInt("gold") >= gold) break;  // nothing was charged: stop rather than loop
            shelves[fighter] = Read(*f);
            ++bought;
            continue;
        }
        if (open) break;  // the coins are kept for the steps still to come
        // Every owned fighter is as strong as gold makes it: the next fighter.
        int next = -1;
        for (int i = 0; i < kFighters && next < 0; ++i)
            if (!Owned(i)) next = i;
        if (next < 0 || level < f->levelToActiveFighter[next] || !Show(pilot, *f, next)) break;
        if (!GoldIcon(*f, f->BieuTuongMua.get())) break;  // bought with gems: not for this player
        const int price = Shown(f->priceGoldPlane.get());
        // Bought with twice its price at hand, so that the rest raises it in the same visit: a new
        // fighter at its first steps is what the ship flies whenever it takes that fighter's pickup.
        if (price < 0 || 2 * price > gold - keep || !pilot.Reachable("BuyFighter")) break;
        pilot.Tap("BuyFighter");
        pilot.world().StepSeconds(0.3);
        if (!Owned(next) || Store::GetInt("gold") >= gold) break;
        shelves[next] = Read(*f);
        ++bought;
    }
    pilot.TapWhenReady("CloseHangar");
    pilot.world().StepSeconds(1.0);
    return bought;
}

}  // namespace testing_support
