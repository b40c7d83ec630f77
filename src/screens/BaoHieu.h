#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class CheckOffer;
class UIcontroler;
class watchtoEarnCoins;

// The home screen's notices: one red dot while an achievement or a shown daily task can be
// claimed, and the prompts raised when home shows (update, daily gift, fighter sale, donation).
class BaoHieu : public platform::Behaviour<BaoHieu> {
public:
    std::vector<platform::Ref<platform::GameObject>> Get1 = std::vector<platform::Ref<platform::GameObject>>(9);
    std::vector<platform::Ref<platform::GameObject>> Get2 = std::vector<platform::Ref<platform::GameObject>>(3);
    std::vector<platform::Ref<platform::GameObject>> Get3;
    platform::Ref<platform::GameObject> chamdo;
    platform::Ref<platform::GameObject> All1;
    platform::Ref<platform::GameObject> All2;
    platform::Ref<UIcontroler> UIcontrol;
    int a = 0;
    int b = 0;
    platform::Ref<CheckOffer> check;
    platform::Ref<::watchtoEarnCoins> watchtoEarnCoins;
    bool Check1_achie = false;
    bool Check2_daily = false;
    bool isShow = false;

    void OnCreate() override;
    void OnActivate() override;
    void OnFirstFrame() override;

    // Meant for the scene's bindings.
    void Begin();
    void BackToshowDailyGift2();

    void BackToshowDailyGift();
    void Show();

private:
    platform::Routine TrungGian(float wait);
    platform::Routine ShowSaleFighter();
    void Refresh(float wait);
};
