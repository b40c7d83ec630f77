/*
 * Declares the home screen with the state its start-up, opening and delayed red-dot check share.
 * OnCreate fills the row lists and counts, and Open and RedDot walk them afterwards. The row lists
 * start with fifty empty entries, so the counts are kept separately.
 */
#pragma once

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

class UIcontroler;
class watchtoEarnCoins;

// The home screen: play opens the campaign map; a red dot tells of a claimable quest, a lock
// of the daily challenge still closed.
class FormMenuHome : public platform::Behaviour<FormMenuHome, FormBase> {
public:
    platform::Ref<platform::Image> DailyRaidBoss;
    std::string Lock;
    std::string UnLock;
    platform::Ref<platform::GameObject> All;
    std::vector<platform::Ref<platform::GameObject>> type = std::vector<platform::Ref<platform::GameObject>>(50);
    std::vector<platform::Ref<platform::GameObject>> type2 = std::vector<platform::Ref<platform::GameObject>>(50);
    platform::Ref<platform::GameObject> All2;
    // Numbers of children found under All and All2; loops over type and type2 stop at these.
    int k = 0;
    int k2 = 0;
    platform::Ref<platform::Text> Time1;
    platform::Ref<platform::Text> Time2;
    platform::Ref<platform::GameObject> note;
    platform::Ref<UIcontroler> UIcontrol;
    // Get1 runs parallel to type, Get2 and Get3 to type2: the same index means the same row.
    std::vector<platform::Ref<platform::GameObject>> Get1;
    std::vector<platform::Ref<platform::GameObject>> Get2;
    std::vector<platform::Ref<platform::GameObject>> Get3;
    platform::Ref<platform::GameObject> chamdo;
    int a = 0;
    int b = 0;
    platform::Ref<watchtoEarnCoins> watchtoEarnCoins_;
    bool Check1_achie = false;
    bool Check2_daily = false;
    // Held in memory only, so a new form object starts with it unset.
    bool isShow = false;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDeactivate() override;

    void Open() override;
    // The play button: the campaign map.
    void AutoSelect();
    void BackToshowDailyGift2();
    void Begin();

private:
    platform::Routine RedDot(float wait);
};
