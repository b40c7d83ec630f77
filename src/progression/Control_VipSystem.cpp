#include "progression/Control_VipSystem.h"

#include "platform/core/Log.h"
#include "platform/store/Store.h"

using namespace platform;

void Control_VipSystem::OnCreate() {
    if (!Current) Current = this;
}

void Control_VipSystem::OnDestroy() {
    if (Current == this) Current = nullptr;
}

float Control_VipSystem::BenefitFloat(int code) {
    if (code != 6) return benefitFloat;
    if (AtkPower.empty()) return benefitFloat;
    int vip = Store::GetInt("currentVip");
    const int top = static_cast<int>(AtkPower.size()) - 1;
    if (vip < 0 || vip > top) {
        // A damaged level must not take every shot's damage away; said once, as shots ask often.
        if (!warnedLevel_)
            Log::Warning("VIP: stored level ", vip, " is outside 0..", top, "; the damage factor of level ",
                         vip < 0 ? 0 : top, " applies");
        warnedLevel_ = true;
        vip = vip < 0 ? 0 : top;
    }
    benefitFloat = AtkPower[vip];
    return benefitFloat;
}

int Control_VipSystem::BenefitInt(int code) {
    const std::vector<int>* table = code == 4 ? &IncreaseSuperPowerTime : code == 7 ? &GetMoreRespawn
                                    : code == 9 ? &StarFighterLv2 : nullptr;
    if (!table) return last_;
    const int vip = Store::GetInt("currentVip");
    if (vip >= 0 && vip < static_cast<int>(table->size())) last_ = (*table)[vip];
    return last_;
}
