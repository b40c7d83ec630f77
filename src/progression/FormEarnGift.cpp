/*
 * Shows a set of rewards in slots and, on OK, sends their icons off. HieuUngNhanTien trims the
 * request, looks up the pictures, fills the slots and hands the same pictures to hieuung. ClickOK
 * then starts hieuung, moves the slot icons toward its target and hides the slots shortly after,
 * while the end of each move puts the icons back for the next use. The slot layout is read by
 * child index, so the order of children in the scene matters.
 */
#include "progression/FormEarnGift.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "foundation/PopupPaper.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/FormTranformer.h"
#include "progression/HieuUngNhanQua.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace {

void Show(const Ref<GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

GameObject* Row(const Ref<GameObject>& rows, int i) {
    if (!rows || rows->transform().childCount() <= i) return nullptr;
    return &rows->transform().GetChild(i)->gameObject();
}

Transform* SlotIcon(const Ref<GameObject>& slot) {
    if (!slot || slot->transform().childCount() < 2) return nullptr;
    return slot->transform().GetChild(1);
}

Text* SlotLabel(const Ref<GameObject>& slot) {
    if (!slot || slot->transform().childCount() < 3) return nullptr;
    Transform* holder = slot->transform().GetChild(2);
    if (holder->childCount() < 1) return nullptr;
    return holder->GetChild(0)->gameObject().GetComponent<Text>();
}

}  // namespace

void FormEarnGift::OnCreate() {
    // The listener holds a Ref and tests it, so a click that comes after the form is gone does
    // nothing.
    if (ButTonOk) ButTonOk->onClick.AddListener([self = Ref<FormEarnGift>(this)] { if (self) self->ClickOK(); });
}

std::string FormEarnGift::SetAnh(const std::string& key) const {
    const Done_GameController* c = Done_GameController::Current;
    // The prefix has 17 characters, so index 17 is the one digit allowed: "CountCardTranform3"
    // gives card 3. With a 7 or two digits the key falls through to the table below and ends up
    // empty.
    if (key.starts_with("CountCardTranform") && key.size() == 18 && key[17] >= '0' && key[17] <= '6') {
        const UIcontroler* ui = c ? c->UIcontrol.get() : nullptr;
        const FormTranformer* hangar = ui ? ui->formTranformer.get() : nullptr;
        const int k = key[17] - '0';
        return hangar && k < static_cast<int>(hangar->infoTranforms.size()) ? hangar->infoTranforms[k].spriteCard
                                                                             : std::string();
    }
    if (!c) return {};
    if (key == "gold") return c->gol;
    if (key == "gem") return c->gems;
    if (key == "vipPoint") return c->vipPoint;
    if (key == "CountNormalBox") return c->nomarlBox;
    if (key == "CountEpicBox") return c->CountEpicBox;
    if (key == "CountSuperRareBox") return c->CountSuperRareBox;
    if (key == "CountMysticBox") return c->CountMysticBox;
    if (key == "CountUniqueBox") return c->CountUniqueBox;
    if (key == "skin2") return c->skin2;
    if (key == "skin4") return c->skin4;
    if (key == "skin6") return c->skin6;
    for (int i = 0; i < static_cast<int>(c->Present.size()); ++i)
        if (key == "Present" + std::to_string(i)) return c->Present[i];
    return {};
}

// Shows as many entries as both lists and the slots allow: 8 keys with 7 amounts give 7 pairs,
// then the first 6. Slots past that number are not switched off here; TruocTatAnh hides them all
// when the popup closes.
void FormEarnGift::HieuUngNhanTien(const std::vector<std::string>& keys, const std::vector<int>& amounts) {
    size_t n = std::min(keys.size(), amounts.size());
    if (keys.size() != amounts.size())
        Log::Warning("Reward popup: ", keys.size(), " reward keys but ", amounts.size(), " amounts; ", n,
                     " entries are shown");
    if (n > static_cast<size_t>(kSlots)) {
        Log::Warning("Reward popup: ", n, " entries asked for; the first ", kSlots, " are shown");
        n = kSlots;
    }
    shownKeys.assign(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(n));
    shownAmounts.assign(amounts.begin(), amounts.begin() + static_cast<std::ptrdiff_t>(n));

    std::vector<std::string> pictures;
    for (const std::string& key : shownKeys) pictures.push_back(SetAnh(key));
    if (n >= 1) {
        if (GameObject* row = Row(CumAnhHieuUng2, 0)) row->SetActive(true);
        // The second row appears from three entries on.
        if (GameObject* row = Row(CumAnhHieuUng2, 1)) row->SetActive(n >= 3);
    }
    for (size_t i = 0; i < n; ++i) SetAnhTruocHieuUng(static_cast<int>(i), pictures[i], shownAmounts[i]);
    if (hieuung) hieuung->Set(pictures);
    gameObject().SetActive(true);
    Show(CumAnhHieuUng, true);
    ShowFrame(true);
    if (ButTonOk) ButTonOk->gameObject().SetActive(true);
}

// An amount of 0 stands for something unlocked and shows the Unlock text; without `language` the
// label reads "0".
void FormEarnGift::SetAnhTruocHieuUng(int slot, const std::string& picture, int amount) {
    if (slot < 0 || slot >= static_cast<int>(anhTrucHieuUng.size())) return;
    const Ref<GameObject>& s = anhTrucHieuUng[slot];
    if (!s) return;
    if (Transform* icon = SlotIcon(s))
        if (Image* image = icon->gameObject().GetComponent<Image>()) image->sprite = picture;
    if (Text* label = SlotLabel(s))
        label->SetText(amount == 0 && language ? language->Unlock : std::to_string(amount));
    s->SetActive(true);
}

// The button goes first, so a second tap cannot start the flight again.
void FormEarnGift::ClickOK() {
    if (ButTonOk) ButTonOk->gameObject().SetActive(false);
    ChayHieuUngTuDong();
    Show(MagicChargeOrbs, true);
}

void FormEarnGift::ChayHieuUngTuDong() {
    if (hieuung) hieuung->Run();
    Show(PanelBuySuccess, false);
    TatAnh();
}

// The slots are hidden after 0.22 s and the icons travel for 0.2 s, so they stay visible until
// they arrive. MoveAnh has to run right away, since it skips slots that are no longer active.
void FormEarnGift::TatAnh() {
    CallLater("TruocTatAnh", 0.22f, [this] { TruocTatAnh(); });
    MoveAnh();
}

void FormEarnGift::TruocTatAnh() {
    for (auto& s : anhTrucHieuUng) Show(s, false);
    if (GameObject* row = Row(CumAnhHieuUng2, 0)) row->SetActive(false);
    if (GameObject* row = Row(CumAnhHieuUng2, 1)) row->SetActive(false);
    Show(CumAnhHieuUng, false);
    // The dim, the title and the panel go with the slots; only the flight plays on.
    ShowFrame(false);
}

void FormEarnGift::ShowFrame(bool on) {
    // The bound keeps a form with fewer than three children from being indexed past its end.
    for (int i = 0; i < std::min(3, transform().childCount()); ++i) transform().GetChild(i)->gameObject().SetActive(on);
}

void FormEarnGift::MoveAnh() {
    // Without a target in hieuung the icons fly to the form's own position.
    const Vector3 to = hieuung && hieuung->diemdau ? hieuung->diemdau->position() : transform().position();
    const Ref<FormEarnGift> self(this);
    for (auto& s : anhTrucHieuUng) {
        if (!s || !s->activeInHierarchy()) continue;
        Transform* icon = SlotIcon(s);
        if (!icon) continue;
        // Unscaled, so the flight also runs while game time is stopped. Each finished move resets
        // every slot icon, and all of them last equally long.
        Tweens::Move(*icon, to, 0.2f).SetUnscaled().OnComplete([self] {
            if (self) self->SetAnh();
        });
    }
}

void FormEarnGift::SetAnh() {
    for (auto& s : anhTrucHieuUng)
        if (Transform* icon = SlotIcon(s)) icon->SetLocalPosition(Vector3(0, 18, 0));
}
