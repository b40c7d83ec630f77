#include "progression/Control_VipSystem.h"

#include "platform/store/Store.h"

using namespace platform;

int Control_VipSystem::BenefitInt(int code) {
    if (code != 4) return last_;
    const int vip = Store::GetInt("currentVip");
    if (vip >= 0 && vip < static_cast<int>(IncreaseSuperPowerTime.size()))
        last_ = IncreaseSuperPowerTime[vip];
    return last_;
}
