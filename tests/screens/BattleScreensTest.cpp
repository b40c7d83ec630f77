/*
 * Plays pausing, the score display and the revive offer against the battle scene's controller.
 * FightFixture puts a fight in progress with two lives, and Die turns it into a lost one and lets
 * SauKhiChet raise the offer with its countdown. The tests then pay with gold, gems or a video and
 * read the outcome from Game_state, mang and solandunghoisinh, the last of which counts revives
 * and so decides between gold and gem prices. Time::scale and FormPause::isPause are global, so a
 * test that leaves them changed can affect the next one.
 */
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "foundation/SoundAndMusicController.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/NumberFormat.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/FormBoss.h"
#include "screens/FormDailyChalenger.h"
#include "screens/FormMiniShop.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormPause.h"
#include "screens/FormSaveMe.h"
#include "screens/UIcontroler.h"
#include "services/Dorv_Ad.h"
#include "services/Dorv_Interface.h"

using namespace platform;
using testing_support::ScreensFixture;

namespace {

struct FightFixture : ScreensFixture {
    FightFixture() {
        // Pausing is ignored while level_name is 0, so the fixture starts beyond it and tests of
        // the first level set 0 themselves.
        Store::SetInt("level_name", 5);
        Store::SetInt("TutorialSaveMe", 1);
        for (int f = 0; f < 7; ++f) Store::SetInt("limitlv" + std::to_string(f), 10);
        c->player->SetActive(true);
        c->Game_state = true;
        c->mang = 2;
    }
    FormSaveMe& saveMe() const { return *c->formSaveMe; }
    // The last life lost: the offer stands with its countdown.
    void Die() {
        // The fight must already look lost, with no lives and no player on the field, when
        // SauKhiChet handles the death.
        c->Game_state = false;
        c->mang = 0;
        c->player->SetActive(false);
        c->SauKhiChet();
    }
    // Whether any source of the sound settings' two groups is left unmuted.
    static bool SoundOn() {
        SoundAndMusicController& sounds = *SoundAndMusicController::Instance();
        for (GameObject* group : {sounds.music.get(), sounds.sound.get()})
            for (int i = 0; i < group->transform().childCount(); ++i)
                if (!group->transform().GetChild(i)->gameObject().GetComponent<AudioSource>()->mute) return true;
        return false;
    }
};

}  // namespace

TEST(BattleScreens, PauseIsIgnoredBetweenLivesAndInTheFirstLevel) {
    FightFixture f;
    // An inactive player stands for the gap between two lives.
    f.c->player->SetActive(false);
    f.c->formPause->Pause();
    EXPECT_FALSE(f.c->formPause->gameObject().activeSelf());
    EXPECT_EQ(Time::scale(), 1.0f);
    f.c->player->SetActive(true);
    Store::SetInt("level_name", 0);
    f.c->formParameterCampaign->Pause();
    EXPECT_FALSE(f.c->formPause->gameObject().activeSelf());
    // With the player active and the level past 0, both obstacles are gone and the same call now
    // pauses.
    Store::SetInt("level_name", 5);
    f.c->formParameterCampaign->Pause();
    EXPECT_TRUE(f.c->formPause->gameObject().activeSelf());
    EXPECT_TRUE(FormPause::isPause);
    EXPECT_EQ(Time::scale(), 0.0f);
    f.c->formPause->Resume();
    EXPECT_EQ(Time::scale(), 1.0f);
    EXPECT_FALSE(FormPause::isPause);
}

TEST(BattleScreens, ResumeWithTheInLevelShopOpenKeepsTheClockAndTheSoundStopped) {
    FightFixture f;
    f.c->formPause->Pause();
    EXPECT_FALSE(f.SoundOn());
    f.c->shopInGame->SetActive(true);
    // Resume closes the pause form, but the open shop still holds the fight, so scale stays 0 and
    // the sound stays muted.
    f.c->formPause->Resume();
    EXPECT_FALSE(f.c->formPause->gameObject().activeSelf());
    EXPECT_EQ(Time::scale(), 0.0f);
    EXPECT_TRUE(FormPause::isPause);
    EXPECT_FALSE(f.SoundOn());
    // Resume left this static flag set, so it is cleared by hand before the next test.
    FormPause::isPause = false;
}

TEST(BattleScreens, TheDisplayGroupsTheScoreOnly) {
    FightFixture f;
    FormParameterCampaign& d = *f.c->formParameterCampaign;
    d.UpdateScore(1234567);
    d.UpdateCoinBonus(1234);
    d.UpdateLife(12);
    // The score gets separators and the coin bonus does not: 1234567 becomes 1,234,567 while 1234
    // stays 1234.
    EXPECT_EQ(d._scoreText->text(), f.paper->Score + "1,234,567");
    EXPECT_EQ(d.txtCoinBonus->text(), f.paper->Bonus_inGame + "1234");
    EXPECT_EQ(d.txtLife->text(), "12");
    d.Open();
    EXPECT_FALSE(d.gridCampaign->activeSelf());
    EXPECT_FALSE(d.gridBoss->activeSelf());
}

// The gold price of the first revive by level band, newness and difficulty, and of boss mode.
TEST(BattleScreens, TheFirstReviveIsPricedByTheLevelAndItsBand) {
    struct Case {
        int m, frontier, difficulty;
        bool hardWon;
        int price;
    };
    // A level equal to the frontier is new and dear, one behind it is cheap: with m 15 the price
    // is 2520 at frontier 15 and 268 at frontier 20. Difficulty 1 brings a level behind the
    // frontier back to a high price, 3118 instead of 297.
    for (const Case& k : {Case{0, 0, 0, false, 840}, Case{0, 3, 0, false, 16}, Case{15, 15, 0, false, 2520},
                          Case{15, 20, 0, false, 268}, Case{20, 20, 0, false, 2835}, Case{20, 30, 0, false, 297},
                          Case{40, 50, 0, false, 435}, Case{50, 50, 0, false, 4590}, Case{20, 30, 1, false, 3118}}) {
        FightFixture f;
        Store::SetInt("level_name", k.frontier);
        f.c->typePlay = TypePlay::campaign;
        f.c->mandangchon = k.m;
        f.c->difficulty = k.difficulty;
        // The campaign level is counted from zero, hence the + 1 in the message.
        EXPECT_EQ(f.saveMe().GoldPrice(), static_cast<float>(k.price)) << "level " << k.m + 1;
    }
    FightFixture f;
    f.c->typePlay = TypePlay::boss;
    FormBoss& bosses = *f.c->UIcontrol->formBoss;
    bosses.showing_boss = 0;
    bosses.level_start = 1;
    EXPECT_FLOAT_EQ(f.saveMe().GoldPrice(), 800.0f);
    // One star stored for boss 0 means its first difficulty has been won, and the price drops from
    // 800 to 96.
    Store::SetInt("Start_Boss0", 1);
    EXPECT_FLOAT_EQ(f.saveMe().GoldPrice(), 96.0f);
}

TEST(BattleScreens, GoldEqualToThePriceRevivesWithOneLifeMore) {
    FightFixture f;
    // Set before Die, so the offer is drawn with the price of this level.
    f.c->mandangchon = 5;
    f.Die();
    ASSERT_TRUE(f.saveMe().gameObject().activeSelf());
    const int price = static_cast<int>(f.saveMe().GoldPrice());
    EXPECT_EQ(f.saveMe().GoldHoiSinh->text(), NumberFormat::Grouped(static_cast<int64_t>(price)));
    EXPECT_EQ(f.saveMe().anhgemHoiSinh->sprite, f.saveMe().goldImage);
    // Exactly the price, to pin the boundary: equality must be accepted and leave 0 gold.
    Store::SetInt("gold", price);
    f.saveMe().Add_turn_by_2k_gold();
    EXPECT_EQ(Store::GetInt("gold"), 0);
    EXPECT_FALSE(f.saveMe().gameObject().activeSelf());
    EXPECT_TRUE(f.c->Game_state);
    EXPECT_EQ(f.c->mang, 1) << "two lives back, one used by the respawn";
    EXPECT_EQ(f.c->solandunghoisinh, 1);
}

TEST(BattleScreens, TooLittleGoldOrGemsOnlyShowsTheBuyPopups) {
    FightFixture f;
    f.Die();
    Store::SetInt("gold", 1);
    // No revive has been used yet, so the button asks for gold, and 1 is too little.
    f.saveMe().Add_turn_by_2k_gold();
    EXPECT_TRUE(f.saveMe().gameObject().activeSelf());
    EXPECT_TRUE(f.c->UIcontrol->formMiniShop->buymore1->activeSelf());
    // After one revive the same button asks for gems and leads to the other popup; the offer stays
    // open and the fight stays stopped.
    f.c->solandunghoisinh = 1;
    f.saveMe().Add_turn_by_2k_gold();
    EXPECT_TRUE(f.c->buymore2->activeSelf());
    EXPECT_FALSE(f.c->Game_state);
}

TEST(BattleScreens, LaterRevivesCostTheRemoteGemPrices) {
    FightFixture f;
    watchtoEarnCoins& t = *f.c->watchToEarnCoin;
    t.Revival_Gems_Number = 6;
    t.Revival_Gems_Number1 = 10;
    t.Revival_Gems_Number2 = 20;
    t.Revival_Gems_Number3 = 30;
    t.Revival_Gems_Number4 = 50;
    // Five different prices show which one is picked. Count 1 takes the first, 6, and count 3 the
    // third, 20; count 6 lies past the end of the list and stays at the last, 50.
    for (auto [n, price] : {std::pair{1, 6}, std::pair{3, 20}, std::pair{6, 50}}) {
        f.c->solandunghoisinh = n;
        EXPECT_EQ(f.saveMe().GemPrice(), price) << n;
    }
}

// In the paid daily challenge every revive costs the gems shown, 30 then 60, never gold.
TEST(BattleScreens, ThePaidDailyChallengeRevivesForGemsOnly) {
    FightFixture f;
    f.c->formDailyChalenger->typeResult = FormDailyChalenger::TypeResult::x4;
    f.c->typePlay = TypePlay::dailyChallengerPaid;
    // Far more gold than any price here, so a payment taken in the wrong currency would show up as
    // a changed balance.
    Store::SetInt("gold", 100000);
    Store::SetInt("gem", 100);
    // The 100 gems cover both rounds: 100 - 30 leaves 70, and 70 - 60 leaves 10.
    for (int price : {30, 60}) {
        f.Die();
        f.c->typePlay = TypePlay::dailyChallengerPaid;
        ASSERT_TRUE(f.saveMe().gameObject().activeSelf()) << price;
        EXPECT_EQ(f.saveMe().GoldHoiSinh->text(), NumberFormat::Grouped(static_cast<int64_t>(price)));
        EXPECT_EQ(f.saveMe().anhgemHoiSinh->sprite, f.saveMe().gemImage);
        const int gems = Store::GetInt("gem");
        f.saveMe().Add_turn_by_2k_gold();
        EXPECT_EQ(Store::GetInt("gem"), gems - price);
        EXPECT_EQ(Store::GetInt("gold"), 100000) << "no gold taken";
        EXPECT_TRUE(f.c->Game_state);
    }
}

// The video button stops the clock only when a video opens; without one the countdown runs on.
TEST(BattleScreens, TheVideoReviveHoldsTheClockOnlyWhileAVideoPlays) {
    FightFixture f;
    f.Die();
    Dorv_Interface& services = *Dorv_Interface::Current;
    ASSERT_TRUE(Dorv_Ad::Current);
    // The first half depends on having no video ready, so the test stops here if one has loaded
    // already.
    ASSERT_FALSE(Dorv_Ad::Current->RewardedReady()) << "the first video is still loading";
    f.saveMe().OnClickWatchAds();
    EXPECT_EQ(Time::scale(), 1.0f);
    const int before = f.c->countDown;
    // Slightly over two seconds, long enough for the countdown to drop if the clock was left
    // running.
    f.w.StepSeconds(2.05);
    EXPECT_LT(f.c->countDown, before) << "the countdown goes on";

    // Waits at most 600 frames for the video, so a service that never gets ready fails the next
    // assertion instead of hanging the test.
    for (int i = 0; i < 600 && !Dorv_Ad::Current->RewardedReady(); ++i) f.w.Step();
    ASSERT_TRUE(Dorv_Ad::Current->RewardedReady());
    f.saveMe().OnClickWatchAds();
    EXPECT_EQ(Time::scale(), 0.0f);
    // Called by hand in place of the finished video; it closes the offer and respawns the player
    // with the same lives as a paid revive.
    services.OnRewardAdcallback();
    EXPECT_EQ(Time::scale(), 1.0f) << "the respawn restores the clock";
    EXPECT_FALSE(f.saveMe().gameObject().activeSelf());
    EXPECT_EQ(f.c->solandunghoisinh, 1);
    EXPECT_EQ(f.c->mang, 1);
}
