#include "scene/screens/RewardPopupScene.h"

#include "battle/Done_GameController.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "progression/FormEarnGift.h"
#include "scene/screens/ScreenLayout.h"

using namespace platform;

namespace scene {

namespace {

const Color kPanel(0.13f, 0.15f, 0.32f, 0.97f);
const Color kSlot(0.22f, 0.26f, 0.48f);

}  // namespace

void RewardPopupScene::Build(World& world, Done_GameController& c) {
    FormEarnGift* popup = c.formEarnGift.get();
    if (!popup) return;
    // The objects exist already (the popup's code finds slots by child index); the rows give
    // them places and faces. Rows and slots start hidden: the popup shows as many as it fills.
    const Layout l = BuildLayout(world, popup->gameObject(), {
        {"Dim", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "", Color(0.0f, 0.0f, 0.0f, 0.72f)},
        {"Title", "", Anchor::Middle, 0, 350, 820, 100, Kind::Text, "Reward", kGold, 64},
        {"RewardPanel", "", Anchor::Middle, 0, -60, 940, 700, Kind::Picture, "panel", kPanel, 48, false},
        {"CumAnhHieuUng", "RewardPanel", Anchor::Fill, 0, 0, 0, 0, Kind::Panel, "", Color::white(), 48, false},
        {"CumAnhHieuUng2", "CumAnhHieuUng", Anchor::Fill, 0, 0, 0, 0, Kind::Panel},
        {"Row0", "CumAnhHieuUng2", Anchor::Top, 0, -150, 900, 240, Kind::Panel, "", Color::white(), 48, false},
        {"Row1", "CumAnhHieuUng2", Anchor::Top, 0, -410, 900, 240, Kind::Panel, "", Color::white(), 48, false},
        {"Slot0", "Row0", Anchor::Middle, -290, 0, 250, 240, Kind::Panel, "", Color::white(), 48, false},
        {"Slot1", "Row0", Anchor::Middle, 0, 0, 250, 240, Kind::Panel, "", Color::white(), 48, false},
        {"Slot2", "Row0", Anchor::Middle, 290, 0, 250, 240, Kind::Panel, "", Color::white(), 48, false},
        {"Slot3", "Row1", Anchor::Middle, -290, 0, 250, 240, Kind::Panel, "", Color::white(), 48, false},
        {"Slot4", "Row1", Anchor::Middle, 0, 0, 250, 240, Kind::Panel, "", Color::white(), 48, false},
        {"Slot5", "Row1", Anchor::Middle, 290, 0, 250, 240, Kind::Panel, "", Color::white(), 48, false},
        {"ButTonOk", "RewardPanel", Anchor::Bottom, 0, 90, 360, 120, Kind::Button, "OK", kGreen, 52, false},
    });
    // The popup is not modal: the screen below keeps its buttons while the slots show.
    for (const char* name : {"Dim", "RewardPanel"}) l.ImageOf(name).raycastTarget = false;
    // Each slot: its frame, the icon a little above the centre, the amount along the bottom.
    for (int i = 0; i < FormEarnGift::kSlots; ++i) {
        GameObject* slot = popup->anhTrucHieuUng[i].get();
        if (!slot) continue;
        const bool shown = slot->activeSelf();
        BuildLayout(world, *slot, {
            {"Frame", "", Anchor::Fill, 0, 0, 0, 0, Kind::Picture, "RewardSlotFrame", kSlot},
            {"Icon", "", Anchor::Middle, 0, 18, 150, 150, Kind::Picture, ""},
            {"Amount", "", Anchor::Bottom, 0, 30, 240, 56, Kind::Panel},
            {"Count", "Amount", Anchor::Fill, 0, 0, 0, 0, Kind::Label, "", Color::white(), 40},
        });
        slot->SetActive(shown);
    }
}

}  // namespace scene
