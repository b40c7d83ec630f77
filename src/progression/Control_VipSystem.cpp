#include "progression/Control_VipSystem.h"

#include "platform/store/Store.h"

using namespace platform;

int Control_VipSystem::BenefitInt(int code) {
    const std::vector<int>* table = code == 4 ? &IncreaseSuperPowerTime : code == 7 ? &GetMoreRespawn
                                    : code == 9 ? &StarFighterLv2 : nullptr;
    if (!table) return last_;
    const int vip = Store::GetInt("currentVip");
    if (vip >= 0 && vip < static_cast<int>(table->size())) last_ = (*table)[vip];
    return last_;
}
