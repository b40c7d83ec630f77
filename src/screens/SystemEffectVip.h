#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "screens/EachEffectVip.h"

class Control_VipSystem;
class PopupPaper;

// The VIP banners of a battle: entry 0 the shield seconds, 1 the attack bonus, 2 the power-mode
// seconds, 3 the start bullet levels. Callers check the VIP level; this only plays.
class SystemEffectVip : public platform::Behaviour<SystemEffectVip> {
public:
    static constexpr int kEntries = 4;

    platform::Ref<Control_VipSystem> vipSystem;
    platform::Ref<PopupPaper> language;
    std::array<EachEffectVip, kEntries> EachVip;
    int ScaleMove = 0;
    int TypeEfect = 0;
    float ScaleMid = 0.0f;
    std::array<platform::RoutineHandle, kEntries> iddleSt;
    float Time1 = 0.0f;
    float Time2 = 0.0f;
    float Time3 = 0.0f;
    bool Run = false;
    int convertID = 8;

    void OnFirstFrame() override;
    void OnFrame() override;

    void ShowEffectVip(int Type);
    void IDLE_ALL();
    void Idle(int Type);
    void showStep1(int Type);
    void showStep2(int Type);
    void showStep3(int Type);
    void SetText(int Type);

private:
    platform::Routine Idle2(int Type);
    // The home positions are read once, before anything moves the texts.
    void TakeHomes();
    bool homesTaken_ = false;
};
