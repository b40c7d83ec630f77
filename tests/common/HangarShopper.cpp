#include "common/HangarShopper.h"

#include <cstdlib>
#include <string>

#include "battle/Done_GameController.h"
#include "common/TestPilot.h"
#include "platform/store/Store.h"
#include "platform/ui/Text.h"
#include "progression/FormFighter.h"
#include "screens/UIcontroler.h"

namespace testing_support {

using namespace platform;

namespace {

// A number as a label shows it ("1,050"); -1 when the label shows none.
int Shown(const platform::Text* label) {
    if (!label || !label->gameObject().activeInHierarchy()) return -1;
    std::string digits;
    for (char ch : label->text())
        if (ch >= '0' && ch <= '9') digits += ch;
    return digits.empty() ? -1 : std::atoi(digits.c_str());
}

}  // namespace

int HangarShopper::Spend(TestPilot& pilot) {
    Done_GameController* c = Done_GameController::Current;
    FormFighter* f = c && c->UIcontrol ? c->UIcontrol->formFighter.get() : nullptr;
    if (!f || !pilot.TapWhenReady("HangarButton")) return 0;
    pilot.world().StepSeconds(0.5);
    int bought = 0;
    for (int guard = 0; guard < 60; ++guard) {
        const int gold = Store::GetInt("gold");
        const int fighter = f->showing_player;
        struct Offer {
            const char* button;
            int price;
            int gate;
        };
        const Offer offers[] = {
            {"upgrade_pow", Shown(f->price_power.get()), f->GatePower(fighter, Store::GetInt("power" + std::to_string(fighter)))},
            {"upgrade_lv", Shown(f->price_limitLv.get()), f->GateLimitLv(fighter, Store::GetInt("limitlv" + std::to_string(fighter)))},
        };
        const Offer* best = nullptr;
        for (const Offer& o : offers) {
            if (o.price < 0 || o.price > gold || Store::GetInt("level_name") < o.gate || !pilot.Reachable(o.button)) continue;
            if (!best || o.price < best->price) best = &o;
        }
        if (!best) break;
        pilot.Tap(best->button);
        pilot.world().StepSeconds(0.3);
        if (Store::GetInt("gold") >= gold) break;  // nothing was charged: stop rather than loop
        ++bought;
    }
    pilot.TapWhenReady("CloseHangar");
    pilot.world().StepSeconds(1.0);
    return bought;
}

}  // namespace testing_support
