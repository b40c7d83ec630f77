/*
 * Holds the state of the pre-level shop: the allowed difficulty, the boosters taken and two
 * parallel sets of item widgets. Arrays with kItems entries share one index, so item k has its
 * price, stock label, button, check mark and flag at the same position. Buttons call the public
 * handlers, which keep these arrays in step; the private routine hands the result to the battle.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

class PopupPaper;
class TutorialUpgradeFighter1;
class UIcontroler;

// The pre-level shop: the difficulty of a campaign level and the boosters taken from the
// stock or bought for the run; its start hands them to the battle.
class FormMiniShop : public platform::Behaviour<FormMiniShop, FormBase> {
public:
    // Size of the item arrays and upper bound of Valid. A new item also needs a price and a stored
    // PresentN count.
    static constexpr int kItems = 11;
    // Items from this index on exclude each other, and the start routine derives the fighter type
    // from the index, so their order matters.
    static constexpr int kFirstFighterItem = 5;
    // The base gold price of each item.
    static constexpr std::array<int, kItems> kPrices{1500, 3000, 7500, 6000, 4500, 750, 750, 2500, 4500, 6000, 7500};

    using Objects = std::vector<platform::Ref<platform::GameObject>>;
    using Texts = std::vector<platform::Ref<platform::Text>>;

    platform::Ref<platform::GameObject> groupDificulty;
    std::array<platform::Color, 3> colorStar{};
    std::array<platform::Ref<platform::Image>, 3> StarOnBtn;
    platform::Ref<platform::GameObject> LockModeMiniShop;
    platform::Ref<platform::GameObject> StartMiniShop;
    std::array<platform::Ref<platform::GameObject>, 3> BtnDifficulty;
    // May be left unset; the difficulty texts then come from the controller's table.
    platform::Ref<PopupPaper> language;
    std::array<platform::Ref<platform::Text>, 3> Request;
    platform::Ref<platform::Text> txtWave;
    platform::Ref<platform::Text> txtLevel;
    platform::Ref<platform::Text> txtRewards;
    // Chooses the buy panel: true for the one in the shop, false for the other. Open sets it and
    // Close clears it.
    bool isActive = false;
    platform::Ref<UIcontroler> UIcontrol;
    platform::Ref<TutorialUpgradeFighter1> tutorialUpgradeFighter1;
    platform::Ref<platform::GameObject> AllMini;
    platform::Ref<platform::GameObject> allOfMinishop;
    platform::Ref<platform::GameObject> zero;
    platform::Ref<platform::GameObject> btn;
    // Items whose effect is still to be applied; the start routine clears each flag once it has
    // been used.
    std::array<bool, kItems> quasudung{};
    platform::Ref<platform::GameObject> panel_buy_plane;
    platform::Ref<platform::Text> giaItemText;
    int Price = 0;
    platform::Ref<platform::Text> giaItem2;
    // The two label lists show the same stock numbers and are refreshed together by Updatequa.
    Texts soluongqua = Texts(kItems);
    Texts soluongqua2 = Texts(kItems);
    platform::Ref<platform::Text> soLuongSapMua;
    int Type_off_present_inthis_version = kItems;
    platform::Ref<platform::GameObject> BuyPanel;
    platform::Ref<platform::GameObject> BuyPanelMiniShop;
    platform::Ref<platform::GameObject> loaiItem2;
    platform::Ref<platform::GameObject> loaiItem;
    // Check marks and buttons are opposites: taking an item shows its mark and hides its button,
    // in both sets. The marks in checkItems2 also decide what is given back on backing out.
    Objects checkItems = Objects(kItems);
    Objects checkItems2 = Objects(kItems);
    Objects ItemBTN2 = Objects(kItems);
    Objects ItemBTN = Objects(kItems);
    // Takes not given back, per item. It is the exponent in Units, so it must not go below 0.
    std::array<int, kItems> soluongbam{};
    // The item last tapped, on which the buy and take steps work.
    int sothutuqua = 0;
    // Highest difficulty allowed for the chosen level, from 0 to 2; AutoChoise sets it and
    // DifficultySetting locks anything above.
    int DontBeChoise = 0;
    Objects GroupText = Objects(kItems);
    Objects nenMoItem = Objects(kItems);
    platform::Ref<platform::GameObject> buymore1;
    platform::Ref<platform::GameObject> buymore3;

    void Open() override;
    void Close() override;

    // Called by the battle controller.
    void UpdateLevel(const std::string& text);
    void UpdateTexttxtWave(const std::string& text);
    void UpdateTextRewards(const std::string& text);
    // Preselects the highest difficulty the chosen level allows.
    void AutoChoise();
    void datlaiitem();
    void datlaiitem2();
    void ResetItem_Text();
    void ResetItem2_Text();
    // Backing out: every taken item goes back to the stock.
    void Khongsudungqua();

    // Button handlers.
    void DifficultySetting(int a);
    void Kiemtraquadangco2(int k);
    void ClickCum(int k);
    void ResetPanelBuyMiniYes();
    void YesOrNo2();
    void ResetPanelBuyMini();
    void ChosenBooterFighter();
    void BackUseFighter();
    void StartPlay();
    void Back();
    void Present_On_Start2(int k);
    void Present_On_Stop2(int k);
    void TatChucnangKhisudung(bool isMini);

    void Updatequa();
    void TruQua();
    // Reverses the latest take of item k and does nothing if there is none.
    void DonUsesItem2(int k);

private:
    platform::Routine TrungGianMiniShop(bool isMini);
    void Click();
    // Units the next take of item k moves: 2^n.
    int Units(int k) const;
    // Handlers that take an item index test it with this before indexing the fixed arrays, which
    // check no bounds themselves.
    static bool Valid(int k) { return k >= 0 && k < kItems; }
};
