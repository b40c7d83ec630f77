/*
 * Checks the VIP panel in a built battle scene: points are written to "VipPoint", a level is
 * picked and its claim button fired, then the store and the panel are compared. Two values share a
 * name and must be kept apart: the field vip->currentVip is the level the panel displays, the
 * stored "currentVip" the highest level claimed. Benefits follow the stored one. A claim pays its
 * bundle, sets "RewardVip<level>" and raises the stored level, and it works only in order.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/Done_GameController.h"
#include "common/StoreRestart.h"
#include "common/TestWorld.h"
#include "foundation/PopupPaper.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/Control_VipSystem.h"
#include "progression/FormEarnGift.h"
#include "scene/BattleScene.h"

using namespace platform;
using testing_support::StoreRestart;
using testing_support::TestWorld;

namespace {

struct VipFixture {
    TestWorld w;
    Done_GameController* c = nullptr;
    Control_VipSystem* vip = nullptr;
    VipFixture() {
        PopupPaper& paper = w.Create("PopupPaper").AddComponent<PopupPaper>();
        c = &scene::BattleScene::Build(w.world(), &paper);
        vip = c->VipSystem.get();
        w.Step();
        // After the first frame: the text table read at start fills these fields.
        paper.YouHaveToBeVip = "Reach VIP ";
        paper.First = " first";
        paper.AddFreeTurnLuckyWheel1 = "+1 free spin";
        paper.AddFreeTurnLuckyWheel2 = "+2 free spins";
    }
    void Points(float p) { Store::SetFloat("VipPoint", p); }
    // Shows level `level` on the panel and taps its claim button.
    void Claim(int level) {
        // ChosenVip redraws the panel for the level just set. Invoke then fires the button's
        // listeners directly, whether or not the button is visible, so refused claims can be tried
        // as well.
        vip->currentVip = level;
        vip->ChosenVip();
        vip->ClaimVip->onClick.Invoke();
    }
    bool Shown(const Ref<GameObject>& o) const { return o && o->activeSelf(); }
    bool Shown(const Ref<Button>& b) const { return b && b->gameObject().activeSelf(); }
};

}  // namespace

TEST(Vip, BenefitsFollowTheClaimedLevel) {
    struct Case {
        int level;
        float coins, gems, wheel, damage;
        int power, spins, revives, shield, bullets;
    };
    // The levels are not simply additive: the extra spin is there at 3 and 5 but gone at 8 and 10,
    // while the wheel factor stays at 0.8 from level 3 on.
    for (const Case& k : {Case{0, 1.0f, 1.0f, 1.0f, 1.0f, 0, 0, 0, 0, 0},
                          Case{3, 1.1f, 1.05f, 0.8f, 1.0f, 1, 1, 0, 0, 0},
                          Case{5, 1.2f, 1.1f, 0.8f, 1.05f, 2, 1, 1, 0, 0},
                          Case{8, 1.3f, 1.2f, 0.8f, 1.15f, 3, 0, 1, 2, 1},
                          Case{10, 1.4f, 1.3f, 0.8f, 1.2f, 3, 0, 1, 4, 1}}) {
        VipFixture f;
        Store::SetInt("currentVip", k.level);
        Control_VipSystem& v = *f.vip;
        EXPECT_FLOAT_EQ(v.BenefitFloat(1), k.coins) << k.level;
        EXPECT_FLOAT_EQ(v.BenefitFloat(2), k.gems) << k.level;
        EXPECT_FLOAT_EQ(v.BenefitFloat(3), k.wheel) << k.level;
        EXPECT_FLOAT_EQ(v.BenefitFloat(6), k.damage) << k.level;
        EXPECT_EQ(v.BenefitInt(4), k.power) << k.level;
        EXPECT_EQ(v.BenefitInt(5), k.spins) << k.level;
        EXPECT_EQ(v.BenefitInt(7), k.revives) << k.level;
        EXPECT_EQ(v.BenefitInt(8), k.shield) << k.level;
        EXPECT_EQ(v.BenefitInt(9), k.bullets) << k.level;
        // BenefitInt has no answer of its own for code 6, which belongs to BenefitFloat, so it
        // gives back the previous result. This line must therefore come straight after the call
        // with code 9.
        EXPECT_EQ(v.BenefitInt(6), k.bullets) << "another code repeats the last answer";
    }
}

TEST(Vip, AFreshPlayerGetsOneDailySpin) {
    VipFixture f;
    EXPECT_EQ(Store::GetInt("TotalSpin"), 1);
    EXPECT_FLOAT_EQ(f.vip->BenefitFloat(1), 1.0f);
    EXPECT_EQ(f.vip->BenefitInt(4), 0);
}

TEST(Vip, LevelsAreClaimedInOrderWithTheirBundlesAndSpins) {
    VipFixture f;
    // Enough points for all ten levels, so from here on only the order of claims can stop one.
    f.Points(600);
    f.vip->currentVip = 4;
    f.vip->ChosenVip();
    EXPECT_TRUE(f.Shown(f.vip->ClaimVip)) << "the button shows when the points suffice";
    f.vip->ClaimVip->onClick.Invoke();
    EXPECT_EQ(Store::GetInt("currentVip"), 0);
    EXPECT_TRUE(f.Shown(f.vip->TuorialEarnVip));
    // The note is put together from the texts set in the fixture, "Reach VIP " + "3" + " first".
    // It names the level just below the one tapped, and Ok moves the panel to that level, even
    // though nothing has been claimed yet.
    EXPECT_EQ(f.vip->infoBackVip->text(), "Reach VIP 3 first");
    f.vip->Ok->onClick.Invoke();
    EXPECT_EQ(f.vip->currentVip, 3);
    EXPECT_FALSE(f.Shown(f.vip->TuorialEarnVip));

    // Read once before the loop, so the check at level 2 also proves that level 1 pays no gold.
    const int gold = Store::GetInt("gold");
    for (int level = 1; level <= 10; ++level) {
        const int total = Store::GetInt("TotalSpin");
        const int current = Store::GetInt("CurrentSpin");
        f.Claim(level);
        EXPECT_EQ(Store::GetInt("currentVip"), level);
        EXPECT_EQ(Store::GetInt("RewardVip" + std::to_string(level)), 1);
        EXPECT_TRUE(f.Shown(f.vip->Claimed)) << level;
        // The gift form must list the same keys as the bundle that was paid.
        EXPECT_EQ(f.c->formEarnGift->shownKeys, f.vip->NameReward) << level;
        const bool spin = level == 3 || level == 5;
        EXPECT_EQ(Store::GetInt("TotalSpin"), total + (spin ? 1 : 0)) << level;
        EXPECT_EQ(Store::GetInt("CurrentSpin"), current + (spin ? 1 : 0)) << level;
        if (level == 3) {
            EXPECT_EQ(f.vip->Text_FreeVipLuckyWheel->text(), f.c->language->AddFreeTurnLuckyWheel1);
        }
        if (level == 5) {
            EXPECT_EQ(f.vip->Text_FreeVipLuckyWheel->text(), f.c->language->AddFreeTurnLuckyWheel2);
        }
        if (level == 2) {
            EXPECT_EQ(Store::GetInt("gold"), gold + 2000);
        }
    }
    // The sum over all ten bundles. The repeated claim of level 10 has to leave it at 3.
    EXPECT_EQ(Store::GetInt("CountUniqueBox"), 3);
    EXPECT_FLOAT_EQ(f.vip->BenefitFloat(6), 1.2f);
    f.Claim(10);
    EXPECT_EQ(Store::GetInt("currentVip"), 10);
    EXPECT_EQ(Store::GetInt("CountUniqueBox"), 3) << "after level 10 a claim does nothing";
}

TEST(Vip, AClaimShortOfPointsOrAlreadyTakenChangesNothing) {
    VipFixture f;
    f.Points(1);
    f.vip->currentVip = 1;
    f.vip->ChosenVip();
    // The points went down after the panel was drawn (a stale button).
    f.Points(0.5f);
    // Called directly, since Claim would redraw the panel first and the stale button would be
    // lost. The points are compared again at this moment: 1 was enough for level 1, 0.5 is not.
    f.vip->EarnRewardVip();
    EXPECT_EQ(Store::GetInt("currentVip"), 0);
    EXPECT_FALSE(Store::HasKey("RewardVip1"));
    EXPECT_EQ(Store::GetInt("gem"), 0);
    EXPECT_TRUE(f.Shown(f.vip->notClaim));
    // A bundle already taken (a damaged level) is not paid twice.
    f.Points(5);
    // The points now suffice and the level is still 0, so the reward key alone must stop the
    // payment. The stored level does not move either.
    Store::SetInt("RewardVip1", 1);
    f.vip->EarnRewardVip();
    EXPECT_EQ(Store::GetInt("currentVip"), 0);
    EXPECT_EQ(Store::GetInt("gem"), 0);
}

TEST(Vip, AClaimIsOneStoreChange) {
    VipFixture f;
    StoreRestart save(f.w);
    f.Points(10);
    // Run gives the store as a restart would read it before and after the commit. The level, the
    // reward key and the bundle must appear together; otherwise a stop in between could leave a
    // level without its reward, or a reward that can be claimed again.
    const StoreRestart::Reads reads = save.Run([&] { f.Claim(1); });
    EXPECT_FALSE(reads.beforeCommit.Has("currentVip"));
    EXPECT_FALSE(reads.beforeCommit.Has("RewardVip1"));
    EXPECT_FALSE(reads.beforeCommit.Has("Present2"));
    EXPECT_EQ(reads.afterCommit.Int("currentVip"), 1);
    EXPECT_EQ(reads.afterCommit.Int("RewardVip1"), 1);
    EXPECT_EQ(reads.afterCommit.Int("gem"), 4);
}

TEST(Vip, TheNoteShowsWhileAReachedLevelIsUnclaimed) {
    VipFixture f;
    // Five points reach level 2 but not level 3, so the note survives the first claim and goes
    // with the second. A claim updates the note itself; points written straight to the store need
    // IntroduceVipNoteStart.
    f.Points(5);
    f.vip->IntroduceVipNoteStart();
    EXPECT_TRUE(f.Shown(f.vip->NoteVip));
    f.Claim(1);
    EXPECT_TRUE(f.Shown(f.vip->NoteVip));
    f.Claim(2);
    EXPECT_FALSE(f.Shown(f.vip->NoteVip));
    f.Points(10);
    f.vip->IntroduceVipNoteStart();
    EXPECT_TRUE(f.Shown(f.vip->NoteVip));
}

TEST(Vip, ThePanelShowsProgressAndStopsAtItsEnds) {
    VipFixture f;
    f.Points(12.5f);
    f.vip->SetVipOnEnable();
    // Nothing is claimed yet, so the panel opens on level 1, the lowest it shows, and has no way
    // back from there.
    EXPECT_EQ(f.vip->currentVip, 1);
    EXPECT_FALSE(f.Shown(f.vip->Previous));
    EXPECT_TRUE(f.Shown(f.vip->Next_));
    f.vip->currentVip = 4;
    f.vip->ChosenVip();
    // The progress is measured against the displayed level, here 20 points for level 4, and the
    // half point is kept in the text.
    EXPECT_EQ(f.vip->textProgress->text(), "12.5vp /20vp");
    EXPECT_EQ(f.vip->NextVip->text(), "Vip 4");
    f.vip->currentVip = 10;
    f.vip->ChosenVip();
    EXPECT_FALSE(f.Shown(f.vip->Next_));
    EXPECT_TRUE(f.Shown(f.vip->Previous));
}
