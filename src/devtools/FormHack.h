#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/FormBase.h"

class Control_VipSystem;
class UIcontroler;

// The hidden developer panel: two tap targets open it, and applying it writes currencies,
// campaign progress, cards and the developer switches that other parts of the game read.
class FormHack : public platform::Behaviour<FormHack, FormBase> {
public:
    platform::Ref<UIcontroler> UIcontrol;
    int hackLv_1 = 0;
    int hackLv_2 = 0;
    // Taps that unlock each step; settings of the build.
    int firstUnlockTaps = 5;
    int secondUnlockTaps = 3;
    platform::Ref<platform::Button> hack2;
    platform::Ref<platform::GameObject> panelHack;
    platform::Ref<platform::InputField> goldhack, gemHack, levelhack, XacSuatBP, countCard;
    platform::Ref<Control_VipSystem> VipSystem;
    platform::Ref<platform::GameObject> panelHackDailyChallenger;
    platform::Ref<platform::Toggle> hack, Report, HackPower, HackWin, Unlock_all, isNewXacSuat, HackBatTu, HackAds,
        HackTime;
    platform::Ref<platform::GameObject> btnhack, Reportter, HackPower_Btn, HackWin_Btn, HackBt;
    platform::Ref<platform::Text> Lv_ShowRate;

    void OnFirstFrame() override;

    void UpdateHack();
    void HackLV1();
    void HackLv2();
    void Hack_Ok();
    void UpdateTextHack();

    // "1.1": at most seven significant digits, no trailing zeros.
    static std::string General(float value);
};
