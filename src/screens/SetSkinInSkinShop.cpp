/*
 * Dresses the shown fighter by writing a "mac" key for its second look to the store, and undresses
 * it by deleting that key unless the skin is owned. Each frame compares the fighter on show with
 * the dressed one and swaps the look when they differ.
 */
#include "screens/SetSkinInSkinShop.h"

#include "platform/store/Store.h"
#include "progression/ControlSkin.h"
#include "progression/FormFighter.h"
#include "screens/UIcontroler.h"

using namespace platform;

int SetSkinInSkinShop::Shown() const {
    const FormFighter* hangar = Skin && Skin->UI ? Skin->UI->formFighter.get() : nullptr;
    return hangar ? hangar->showing_player : -1;
}

void SetSkinInSkinShop::Set() {
    const int i = Shown();
    if (!Skin || i < 0 || i >= static_cast<int>(Skin->myskin.size())) return;
    const std::vector<TungSkin>& looks = Skin->myskin[static_cast<size_t>(i)].tungSkin;
    if (looks.size() < 2 || looks[1].skinPlayerPreft.empty()) return;
    if (!dressed_.empty() && dressed_ != looks[1].skinPlayerPreft) UnSet();
    dressed_ = looks[1].skinPlayerPreft;
    dressedFighter_ = i;
    Store::SetInt("mac" + dressed_, 1);
}

void SetSkinInSkinShop::UnSet() {
    if (dressed_.empty()) return;
    // An owned skin keeps its worn flag.
    if (!Store::HasKey(dressed_)) Store::DeleteKey("mac" + dressed_);
    dressed_.clear();
    dressedFighter_ = -1;
}

void SetSkinInSkinShop::OnFrame() {
    if (Shown() == dressedFighter_) return;
    // Undress first: Set returns early for a fighter without a second look, and the previous one
    // would stay dressed.
    UnSet();
    Set();
}
