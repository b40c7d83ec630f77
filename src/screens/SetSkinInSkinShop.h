#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ControlSkin;

// The skin try-on: while the skin shop shows, the fighter on show wears its special skin; an
// unowned one comes off again when the shop closes or the app quits.
class SetSkinInSkinShop : public platform::Behaviour<SetSkinInSkinShop> {
public:
    platform::Ref<ControlSkin> Skin;

    void OnActivate() override { Set(); }
    void OnDeactivate() override { UnSet(); }
    void OnAppQuit() override { UnSet(); }
    // Browsing to another fighter in the shop dresses that one instead.
    void OnFrame() override;

    void Set();
    void UnSet();

private:
    // The look Set dressed, so that UnSet takes off that one and not the one shown at close.
    std::string dressed_;
    int dressedFighter_ = -1;

    int Shown() const;
};
