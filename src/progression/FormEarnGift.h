#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "screens/FormBase.h"

namespace platform {
class Button;
}
class HieuUngNhanQua;
class PopupPaper;

// The reward popup: up to six earned items with their icons and amounts, and an OK button
// that sends the icons flying into the coin and gem bar. It grants nothing: callers credit the
// items first. It also owns the table from a reward key to its icon.
class FormEarnGift : public platform::Behaviour<FormEarnGift, FormBase> {
public:
    static constexpr int kSlots = 6;

    // Child 0 the first row of slots, child 1 the second.
    platform::Ref<platform::GameObject> CumAnhHieuUng2;
    // In each slot child 1 is the icon and child 0 of child 2 the amount label.
    std::vector<platform::Ref<platform::GameObject>> anhTrucHieuUng =
        std::vector<platform::Ref<platform::GameObject>>(kSlots);
    platform::Ref<platform::GameObject> CumAnhHieuUng;
    platform::Ref<platform::GameObject> MagicChargeOrbs;
    platform::Ref<HieuUngNhanQua> hieuung;
    platform::Ref<platform::Button> ButTonOk;
    platform::Ref<PopupPaper> language;
    platform::Ref<platform::GameObject> PanelBuySuccess;

    // What the popup was last asked to show, as shown.
    std::vector<std::string> shownKeys;
    std::vector<int> shownAmounts;

    void OnCreate() override;

    // The icon of a reward key; empty for keys outside the table.
    std::string SetAnh(const std::string& key) const;
    void HieuUngNhanTien(const std::vector<std::string>& keys, const std::vector<int>& amounts);
    void ClickOK();
    void TatAnh();

    void ChayHieuUngTuDong();
    void MoveAnh();
    void TruocTatAnh();
    void SetAnhTruocHieuUng(int slot, const std::string& picture, int amount);
    // Puts every slot icon back in its place.
    void SetAnh();
    // Children 0 to 2: the dim, the title and the panel with the slots and the OK button.
    void ShowFrame(bool on);
};
