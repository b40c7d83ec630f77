#pragma once

#include <array>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "screens/FormBase.h"

class UIcontroler;

// The coin and gem shop: four tab pages, among them the timed free video rewards. Closing it
// always leaves tab 0 selected for the next opening.
class FormShopCoin : public platform::Behaviour<FormShopCoin, FormBase> {
public:
    static constexpr int kTabs = 4;

    // The four pages, and the two rows of tab buttons: child i of each row belongs to tab i;
    // the first row is the unselected look, the second the selected one.
    std::array<platform::Ref<platform::GameObject>, kTabs> threeGroupCoinShop{};
    platform::Ref<platform::GameObject> groupBtnCoinShop;
    platform::Ref<platform::GameObject> groupBTNCoinShop2;
    // The shop is open; the fighter carousel acts only while it is not.
    bool hienmuacoin = false;
    // 1 while the shop has hidden the fighter hangar, which `Fighter` brings back at closing.
    int Type = 0;
    platform::Ref<platform::GameObject> Fighter;
    std::vector<platform::Ref<platform::GameObject>> Giulaitieude;
    platform::Ref<platform::GameObject> dungchungTieuDeCoinGem;
    platform::Ref<platform::GameObject> BuyGemSpaw;
    platform::Ref<UIcontroler> uIcontroler;
    // The tab shown last.
    int tabGroup = 0;

    void OnCreate() override;
    void Open() override;
    void Close() override;

    // Shows tab `a` of four; hides the fighter hangar when it shows.
    void Press_three_btn(int a);
    // The closing step: the shared title and the hangar come back, the gem panel goes.
    void Dong();

    // Opens the shop on tab `a`: the way every other screen leads here.
    void OpenTab(int a);
    // The tab whose page is `page`, or -1.
    int TabOf(const platform::GameObject* page) const;

private:
    Done_GameController* Controller() const;
    void ClickSound();
};
