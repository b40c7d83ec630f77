#include "scene/screens/VipEffectScene.h"

#include "battle/Done_GameController.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scene/screens/ScreenLayout.h"
#include "screens/SystemEffectVip.h"

using namespace platform;

namespace scene {

namespace {

// One banner per benefit, stacked so that the shield and the respawn banners, which come
// together, do not cover each other.
struct Entry {
    const char* name;
    float y;
    Color flash;
    bool secondFlash;
};
const Entry kEntries[SystemEffectVip::kEntries] = {
    {"VipShield", 420.0f, Color(0.4f, 0.8f, 1.0f), true},
    {"VipAttack", 140.0f, Color(1.0f, 0.45f, 0.3f), false},
    {"VipPower", -140.0f, Color(1.0f, 0.85f, 0.3f), true},
    {"VipBullet", -420.0f, Color(0.6f, 1.0f, 0.5f), false},
};
const Color kUpText(1.0f, 0.92f, 0.4f);
const Color kDownText(0.75f, 0.95f, 1.0f);
// A faint lighter copy over each caption, its shine.
const Color kShine(1.0f, 1.0f, 1.0f, 0.35f);

}  // namespace

void VipEffectScene::Build(World& world, Done_GameController& c) {
    SystemEffectVip* effects = c.effectSystem.get();
    if (!effects) return;
    effects->vipSystem = c.VipSystem;
    effects->language = c.language;
    // Texts wait this far off to the sides, and drift this far past the middle.
    effects->ScaleMove = 900;
    effects->ScaleMid = 70.0f;
    effects->Time1 = 0.35f;
    effects->Time2 = 1.1f;
    effects->Time3 = 0.35f;
    effects->TypeEfect = 2;
    for (int i = 0; i < SystemEffectVip::kEntries; ++i) {
        const Entry& e = kEntries[i];
        const Layout entry = BuildLayout(world, effects->gameObject(), {
            {e.name, "", Anchor::Middle, 0, e.y, 1080, 220, Kind::Panel},
        });
        const Layout l = BuildLayout(world, entry[e.name], {
            {"Flash", "", Anchor::Middle, 0, 0, 1000, 200, Kind::Picture, "glow flash", e.flash, 48, false},
            {"Flash2", "", Anchor::Middle, 0, 0, 620, 120, Kind::Picture, "glow flash", Color::white(), 48, false},
            {"Up", "", Anchor::Middle, 0, 45, 900, 80, Kind::Label, "", kUpText, 56, false},
            {"UpShine", "Up", Anchor::Middle, -3, 3, 900, 80, Kind::Label, "", kShine, 56},
            {"Down", "", Anchor::Middle, 0, -45, 900, 70, Kind::Label, "", kDownText, 44, false},
            {"DownShine", "Down", Anchor::Middle, -3, 3, 900, 70, Kind::Label, "", kShine, 44},
        });
        EachEffectVip& vip = effects->EachVip[static_cast<size_t>(i)];
        vip.TextUp = {&l.TextOf("Up"), &l.TextOf("UpShine")};
        vip.TextDown = {&l.TextOf("Down"), &l.TextOf("DownShine")};
        vip.Bgr_effect = &l.ImageOf("Flash");
        if (e.secondFlash)
            vip.Image2 = &l.ImageOf("Flash2");
        else
            l["Flash2"].SetActive(false);
        // A banner never takes a touch meant for the fighter.
        for (const char* flash : {"Flash", "Flash2"}) l.ImageOf(flash).raycastTarget = false;
    }
}

}  // namespace scene
