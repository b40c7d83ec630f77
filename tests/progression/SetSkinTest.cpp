/*
 * Checks which picture and which particles SetSkin shows for a worn skin, a trial look or neither.
 * The choice is made when the object is activated, so the tests fill in the fields while it is
 * inactive and switch it off and on after each change. Wearing comes from a store key, and the
 * trial look from ControlSkin's sohieuskinTamthoi.
 */
#include <gtest/gtest.h>

#include "common/TestWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "progression/ControlSkin.h"
#include "progression/SetSkin.h"

using namespace platform;
using testing_support::TestWorld;

namespace {

struct Parts {
    TestWorld w;
    ControlSkin* skins = nullptr;
    // The ControlSkin has to exist in the world because it holds the trial looks that the tests
    // set.
    Parts() { skins = &w.Create("Skins").AddComponent<ControlSkin>(); }

    // A bullet picture of fighter 5.
    SetSkin& Bullet() {
        GameObject& o = w.Create("Shot");
        // Inactive until the fields below are set; otherwise the first activation would run
        // without its names and flags.
        o.SetActive(false);
        o.AddComponent<SpriteRenderer>("bullet red");
        SetSkin& s = o.AddComponent<SetSkin>();
        // The number selects the trial look and the key on the next line the worn skin, so both
        // must mean fighter 5.
        s.loaimaybay = 5;
        s.namePlayerPreftMoi = "mactype5";
        s.isdan = true;
        s.anhmacdinh = "bullet red";
        s.anhskin = "bullet gold";
        return s;
    }
    static std::string Picture(SetSkin& s) { return s.gameObject().GetComponent<SpriteRenderer>()->sprite.name; }
    // Stands in for a spawn of a reused object: only going from inactive to active makes SetSkin
    // choose again.
    static void Respawn(SetSkin& s) {
        s.gameObject().SetActive(false);
        s.gameObject().SetActive(true);
    }
};

}  // namespace

TEST(SkinParts, ABulletTakesTheTriedLookOnEachSpawnAndTheDefaultOnceTheTrialEnds) {
    Parts p;
    SetSkin& shot = p.Bullet();
    shot.gameObject().SetActive(true);
    EXPECT_EQ(Parts::Picture(shot), "bullet red");
    // "mactype5" is not set yet, so the gold bullet can only come from the trial look.
    p.skins->sohieuskinTamthoi[5] = 1;  // a test flight of a skin not owned
    Parts::Respawn(shot);
    EXPECT_EQ(Parts::Picture(shot), "bullet gold");
    // Ends the trial for every fighter; the bullet changes only at its next spawn.
    p.skins->sohieuskinTamthoi.fill(0);
    Parts::Respawn(shot);
    EXPECT_EQ(Parts::Picture(shot), "bullet red");
    // With the trial looks at 0 the wear key alone must bring the gold bullet back.
    Store::SetInt("mactype5", 1);
    Parts::Respawn(shot);
    EXPECT_EQ(Parts::Picture(shot), "bullet gold");
}

TEST(SkinParts, APictureWithParticlesChangesItsPictureAndLeavesTheParticles) {
    struct Case {
        bool isAnh, isPatical, worn;
        const char* picture;
        bool skinParticles, defaultParticles;  // shown after activation
    };
    // With both flags set only the picture changes, and both glows stay off. Particles alone
    // switch on patical1 when the skin is worn and patical2 when it is not, leaving the picture
    // empty. A plain picture that is not worn takes the default.
    for (const Case& k : {Case{true, true, true, "fighter gold skin", false, false},
                          Case{false, true, true, "", true, false},
                          Case{false, true, false, "", false, true},
                          Case{true, false, false, "fighter gold", false, false}}) {
        Parts p;
        // Written out in full while the part takes its key from WearKey(3), so the two spellings
        // must agree.
        if (k.worn) Store::SetInt("mactype3", 1);
        GameObject& o = p.w.Create("Picture");
        o.SetActive(false);
        Image& image = o.AddComponent<Image>();
        GameObject& skinGlow = p.w.Create("SkinGlow");
        GameObject& glow = p.w.Create("Glow");
        // Both glows start off, so one that is on after the activation was switched on by SetSkin.
        skinGlow.SetActive(false);
        glow.SetActive(false);
        SetSkin& s = o.AddComponent<SetSkin>();
        s.loaimaybay = 3;
        s.namePlayerPreftMoi = ControlSkin::WearKey(3);
        s.isAnh = k.isAnh;
        s.isPatical = k.isPatical;
        s.anhmacdinh = "fighter gold";
        s.anhskin = "fighter gold skin";
        s.patical1 = &skinGlow;
        s.patical2 = &glow;
        o.SetActive(true);
        EXPECT_EQ(image.sprite, k.picture) << k.isAnh << k.isPatical << k.worn;
        EXPECT_EQ(skinGlow.activeSelf(), k.skinParticles) << k.isAnh << k.isPatical << k.worn;
        EXPECT_EQ(glow.activeSelf(), k.defaultParticles) << k.isAnh << k.isPatical << k.worn;
    }
}

TEST(SkinParts, TheSkinActiveTestReadsTheWearKeyOrTheTrialLook) {
    Parts p;
    EXPECT_FALSE(ControlSkin::SkinActive(4));
    Store::SetInt("mactype4", 1);
    EXPECT_TRUE(ControlSkin::SkinActive(4));
    // Wearing fighter 4's skin must not carry over to fighter 3.
    EXPECT_FALSE(ControlSkin::SkinActive(3));
    // The trial look is enough by itself: "mactype3" is never set here.
    p.skins->sohieuskinTamthoi[3] = 1;
    EXPECT_TRUE(ControlSkin::SkinActive(3));
    // Numbers beyond either end of the fighters give false instead of failing.
    EXPECT_FALSE(ControlSkin::SkinActive(7)) << "no such fighter";
    EXPECT_FALSE(ControlSkin::SkinActive(-1));
}
