// Victory: the level's result stored, its reward paid and the victory sequences.
#include "battle/Done_GameController.h"

#include "battle/Done_DestroyByContact1.h"
#include "battle/PlayerControll.h"
#include "foundation/Earn_gift.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/NumberFormat.h"
#include "progression/ControlSkin.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/FormAllButon.h"
#include "screens/FormBoss.h"
#include "screens/FormChosenLevel.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormSaveMe.h"
#include "screens/FormShowX2Coin.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/FormVictoryDaillyChallenger.h"
#include "screens/FormWinBoss.h"
#include "screens/FormWinCampaign.h"
#include "screens/ShowVictoryStep1.h"
#include "screens/TutorialUpgradeFighter1.h"
#include "screens/UIcontroler.h"
#include "services/Dorv_Interface.h"

using namespace platform;

namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

std::string Grouped(int value) { return NumberFormat::Grouped(static_cast<int64_t>(value)); }

// Levels 1, 3 and every fourth level end on a longer pause before the prompts.
bool LongPauseLevel(int m) { return m == 0 || m == 2 || (m + 1) % 4 == 0; }

// The leaderboard counts the first twenty levels only.
constexpr int kScoredLevels = 20;

// The panel name is set before the call. Without a services object nothing is submitted.
void SubmitScores() {
    if (Dorv_Interface* services = Dorv_Interface::Current) {
        services->panel = "rank";
        services->SubmitScore();
    }
}

}  // namespace

// Ends a won fight: stops play, works out the reward for the mode and starts the routine that
// shows and pays it. A skin trial takes the short way out, going home after seven seconds with no
// reward and no banner.
void Done_GameController::hienthiVictory() {
    // Only a running fight can be won. Otherwise (a second call, the developer key while idle,
    // a last enemy taken down with the last life) the blocker and banner would stay up with no
    // sequence behind them, or a level would be paid twice.
    if (!Game_state || mang <= 0) {
        Log::Info("Battle controller: no fight is running; the victory is ignored");
        return;
    }

    if (ControlSkin::controlSkin && ControlSkin::controlSkin->isTestSkin) {
        CallLater("HomeBtn", 7.0f, [this] { HomeBtn(); });
    } else {
        // The map's position is noted here and put back on the last line, so whatever the calls in
        // between do to it does not last.
        if (LevelMap) Position_LevelMap = LevelMap->transform().position();
        state_Idle_Win_Lost = 1;
        CallLater("RecicleAfterSecond", 3.0f, [this] { RecicleAfterSecond(); });
        SetShown(RayCastTarget_NoColor, true);
        if (formCoinGem) formCoinGem->gameObject().SetActive(true);
        if (showVictoryStep1) showVictoryStep1->Open();
        if (doneDestroyByContactPlayer) doneDestroyByContactPlayer->vodich();
        // From here a second call stops at the guard above and TruEnemy no longer counts kills.
        Game_state = false;
        Turn_Off_Fire();
        PlaySound(victory);
        if (formParameterCampaign) formParameterCampaign->Close();
        SetShown(player, true);
        // Cleared so that no earlier reward carries over; the boss and campaign branches set it
        // anew.
        tiencong = 0;
        is_check_time = false;

        if (typePlay == TypePlay::boss) {
            BossVictory();
        } else if (typePlay == TypePlay::dailyChallengerFree || typePlay == TypePlay::dailyChallengerPaid) {
            // The daily challenge only opens its form here; no coins are paid and no quests are
            // counted in this branch.
            if (formVictoryChallenger) formVictoryChallenger->Open();
        } else {
            CountUp("Q2");
            CountUp("Q100");
            // Must come before the next two calls, because it sets the tiencong that both of them
            // are given.
            AutoChoise3();
            if (formShowX2Coin)
                formShowX2Coin->X2AllEndGame(formWinCampaign ? formWinCampaign->txtCoin : Ref<Text>(), 0, tiencong,
                                             BonusCoin, 5.6f);
            // This feeds the daily quest entry only. The coins themselves are earned as "gold" at
            // the end of Wait_for_victory.
            Earn_gift::Earn("gold_daily_quest1", tiencong);
            if (FormBoss* bosses = UIcontrol ? UIcontrol->formBoss.get() : nullptr) bosses->Unlock_Boss();
            if (LongPauseLevel(mandangchon)) CountUp("Q5");
            RefreshCoinBar();
            StartRoutine(Wait_for_victory());
        }
    }
    if (LevelMap) LevelMap->transform().SetPosition(Position_LevelMap);
}

// Decides whether this win is the first one, sets tiencong to match, stores the progress and
// scrolls the level map. Difficulty 0 compares with one running level number, while 1 and 2 keep a
// separate flag for each level. Any other difficulty leaves tiencong at 0.
void Done_GameController::AutoChoise3() {
    const int m = mandangchon;
    FormChosenLevel* map = UIcontrol ? UIcontrol->formChosenLevel.get() : nullptr;
    // Changes only the vertical position, and does nothing when the map or its scroll object is
    // absent.
    auto scrollTo = [map](int y) {
        if (!map || !map->Scroll) return;
        Vector3 p = map->Scroll->transform().localPosition();
        p.y = static_cast<float>(y);
        map->Scroll->transform().SetLocalPosition(p);
    };

    if (difficulty == 0) {
        // level_name holds the index of the level still to be won, so only an exact match is a
        // first win; replaying a lower level pays the smaller reward and leaves progress alone.
        if (m == Store::GetInt("level_name")) {
            tiencong = Addmonney(true);
            Store::SetInt("level_name", m + 1);
            CountUp("Star_Campaign");
            Store::SetInt("Q1", m + 1);
            if (Dorv_Interface::Current) Dorv_Interface::Current->LogLevel(m + 1);
            // Works out to the same place as the replay branch: for m = 4 both give -1360. The
            // first three levels do not scroll.
            if (m >= 3) scrollTo(340 - 340 * (m + 1));
        } else {
            if (m >= 3) scrollTo(-340 * m);
            tiencong = Addmonney(false);
        }
    } else if (difficulty == 1 || difficulty == 2) {
        // The key carries the level index, for example "level_name_hard4"; any value other than 0
        // marks the level as won.
        const std::string key = (difficulty == 1 ? "level_name_hard" : "level_name_hell") + std::to_string(m);
        if (Store::GetInt(key) == 0) {
            tiencong = Addmonney(true);
            Store::SetInt(key, 1);
            CountUp("Star_Campaign");
        } else {
            if (m >= 3) scrollTo(-340 * m);
            tiencong = Addmonney(false);
        }
    }
    // Called after the writes above, so the refresh can take in a star just won.
    Update_Star_Campaign();
}

// Records isNewLevel and uses the controller's current difficulty. The overload below leaves
// isNewLevel alone, and its parameter hides the member of the same name.
int Done_GameController::Addmonney(bool isnew) {
    isNewLevel = isnew;
    return Addmonney(isnew, difficulty);
}

int Done_GameController::Addmonney(bool isnew, int difficulty) {
    float coefficient = 0.0f;
    switch (difficulty) {
        case 0: coefficient = 1.0f; break;
        case 1: coefficient = formSaveMe ? formSaveMe->coefficientMonneyHard : 1.1f; break;
        case 2: coefficient = formSaveMe ? formSaveMe->coefficientMonneyHell : 1.2f; break;
        default: break;
    }
    const int m = mandangchon;
    // At m = 4 a first win is worth 1650 and a replay 185; at m = 0 they are 1050 and 20. The hard
    // fallback of 1.1 turns 1650 into 1815. A difficulty outside 0..2 keeps the coefficient 0 and
    // pays nothing.
    const int base = isnew ? 150 * m + 1050 : (m == 0 ? 20 : 15 * m + 125);
    return static_cast<int>(coefficient * static_cast<float>(base));
}

// The amount stays in tienbac, so a grade outside 1..3 returns whatever the last valid grade left
// there.
int Done_GameController::Tiendanhboss(int capdo) {
    switch (capdo) {
        case 1: tienbac = 1000; break;
        case 2: tienbac = 1500; break;
        case 3: tienbac = 2500; break;
        default: break;
    }
    return tienbac;
}

// Rewards a boss win according to whether the grade beats the best one stored for that boss, then
// updates quests and the star total. The coins are only worked out here; Wait_for_victory_boss
// earns them as "gold". With no boss list it counts as boss 0 at grade 1.
void Done_GameController::BossVictory() {
    FormBoss* bosses = UIcontrol ? UIcontrol->formBoss.get() : nullptr;
    if (!bosses) Log::Warning("Battle controller: no boss list; the boss victory counts as boss 0 at easy");
    const int b = bosses ? bosses->showing_boss : 0;
    const int s = bosses ? bosses->level_start : 1;

    PlaySound(killBOSS);
    const std::string stars = "Start_Boss" + std::to_string(b);
    if (!Store::HasKey(stars)) Store::SetInt(stars, 0);
    BonusCoin = 0;

    const int reward = Tiendanhboss(s) + 500 * b;
    // The stored number is the highest grade beaten. Going straight from 0 to grade 3 therefore
    // gives only that grade's 5 gems and quest Q8, and grades 1 and 2 count as repeats afterwards.
    if (Store::GetInt(stars) < s) {
        static const int kGems[] = {1, 3, 5};
        if (s >= 1 && s <= 3) {
            Earn_gift::Earn("gem", kGems[s - 1]);
            if (formWinBoss && formWinBoss->txtFirstBonus) formWinBoss->txtFirstBonus->SetText(std::to_string(kGems[s - 1]));
            CountUp("Q" + std::to_string(5 + s));
        }
        if (formWinBoss) SetShown(formWinBoss->firstBonus, true);
        Store::SetInt(stars, s);
        tiencong = reward;
        if (Dorv_Interface::Current) Dorv_Interface::Current->LogEventInt("Boss_" + std::to_string(b), Store::GetInt(stars));
    } else {
        if (formWinBoss) SetShown(formWinBoss->firstBonus, false);
        // Boss 2 at grade 3 is worth 2500 + 1000 = 3500 the first time and 20 + 350 = 370 on a
        // repeat.
        tiencong = static_cast<int>(20.0f + 0.1f * static_cast<float>(reward));
    }

    static const int kEveryWinQuest[] = {103, 110, 111};
    // Counted on every win, unlike Q6 to Q8 above, which need a new best grade.
    if (s >= 1 && s <= 3) CountUp("Q" + std::to_string(kEveryWinQuest[s - 1]));
    Earn_gift::Earn("gold_daily_quest2", tiencong);
    int total = 0;
    // Runs after the new grade is stored so that the total includes it. With no boss open the loop
    // does not run and the old total stays.
    for (int i = 0; bosses && i < bosses->level_boss_open; ++i) {
        total += Store::GetInt("Start_Boss" + std::to_string(i));
        Store::SetInt("totalstar", total);
    }
    if (formWinBoss) formWinBoss->UpdateGoldVictoryBoss(Grouped(tiencong));
    CountUp("Q4");
    CountUp("Q5");
    CountUp("Q101");
    if (bosses) bosses->Show_Start();
    StartRoutine(Wait_for_victory_boss());
}

// The rate, push or offer prompt is asked for before any ad. The controller's own settings object
// is preferred to the shared one; with neither, or during the tutorial, no ad is requested.
void Done_GameController::ShowAfterLevelPrompts() {
    Show_Prioritize_rate_push_offer();
    const watchtoEarnCoins* tunables = watchToEarnCoin ? watchToEarnCoin.get() : watchtoEarnCoins::Current;
    if (tunables && tunables->ShowAdsBefore == 1 && !isTutorial) ShowAds();
}

// Control is taken away before the move starts, so that player input does not compete with the
// tween. The callback holds its own copy of the banner reference and does not need the controller.
void Done_GameController::FlyOff() {
    if (playerControll) playerControll->iscontrol = false;
    if (player) {
        Transform& ship = player->transform();
        const Vector3 from = ship.position();
        Tweens::Move(ship, Vector3(from.x, from.y + 15.0f, 0.0f), 1.0f)
            .SetEase(Ease::Linear)
            .OnComplete([banner = showVictoryStep1] {
                if (banner) banner->Close();
            });
    }
    Turn_Off_Fire();
}

// An empty position reference switches the button on where it already stands.
void Done_GameController::PlaceEndButton(const Ref<GameObject>& button, const Ref<Transform>& at) {
    if (!button) return;
    button->SetActive(true);
    if (at) button->transform().SetPosition(at->position());
}

// Plays the campaign result in steps. After a 4-second pause the form opens at 4.5 seconds, the
// score appears at 5.3, the best score is stored at 5.6 and the coins are paid at 5.9; a
// long-pause level runs two seconds later throughout.
Routine Done_GameController::Wait_for_victory() {
    co_await Seconds(LongPauseLevel(mandangchon) ? 6.0f : 4.0f);
    ShowAfterLevelPrompts();
    FlyOff();

    co_await Seconds(0.5f);
    if (formWinCampaign) formWinCampaign->Open();

    co_await Seconds(0.8f);
    if (formWinCampaign) {
        formWinCampaign->UpdateScore(Grouped(campaignScore));
        formWinCampaign->UpdateTimeTotal(time_level);
    }
    // Prevents a division by zero below. The form has already been given the real time, so it
    // still receives 0.
    if (time_level == 0) time_level = 100;
    // Whole division comes first, so the bonus moves in steps of 100: 90 seconds give 11 * 100 =
    // 1100, and anything over 1000 seconds gives 0.
    const int bonus = 1000 / time_level * 100;
    const int total = bonus + campaignScore;
    if (formWinCampaign) {
        formWinCampaign->Add(0, bonus, 100);
        formWinCampaign->Updatetotal_victory(Grouped(total));
    }

    co_await Seconds(0.3f);
    const std::string best = "highscore" + std::to_string(mandangchon);
    // Only a better total replaces the stored one, and the form then shows the stored best, not
    // necessarily this run's total.
    if (Store::GetInt(best) < total) Store::SetInt(best, total);
    int scored = 0;
    // Added up afresh each time, after the new best is stored. Later levels keep their own best
    // score without entering this sum.
    for (int i = 0; i < kScoredLevels; ++i) scored += Store::GetInt("highscore" + std::to_string(i));
    Store::SetInt("totalscore", scored);
    if (formWinCampaign) formWinCampaign->UpateHighScore(std::to_string(Store::GetInt(best)));

    co_await Seconds(0.3f);
    // Comes after totalscore has been stored, so the new sum is already in place when the score is
    // submitted.
    SubmitScores();
    const int coinsWon = tiencong + BonusCoin;
    if (formWinCampaign) formWinCampaign->UpdateTxtCoin(Grouped(coinsWon));
    if (tutorialUpgradeFighter1 && tutorialUpgradeFighter1->NextLevelTutorial)
        tutorialUpgradeFighter1->NextLevelTutorial->SetEnabled(true);
    if (formAllButon) {
        formAllButon->Open();
        PlaceEndButton(formAllButon->HomeBtn, {});
        ShowNextLevelCampaignButton();
    }
    // The coins are earned before the bar is refreshed, so the bar can show the new amount.
    Earn_gift::Earn("gold", coinsWon);
    RefreshCoinBar();
    Turn_Off_Fire();
}

// The boss counterpart of Wait_for_victory: always a 6-second pause, and no time bonus or best
// score. The reward was fixed in BossVictory, which also set BonusCoin to 0.
Routine Done_GameController::Wait_for_victory_boss() {
    co_await Seconds(6.0f);
    ShowAfterLevelPrompts();
    SetShown(Dark_ground_ingame, true);
    FlyOff();

    co_await Seconds(0.5f);
    if (formWinBoss) formWinBoss->Open();

    co_await Seconds(0.6f);
    if (formWinBoss) formWinBoss->UpdateTimeTotal(std::to_string(time_level));
    if (formAllButon) {
        formAllButon->Open();
        PlaceEndButton(formAllButon->HomeBtn, {});
        PlaceEndButton(formAllButon->NextLevelBoss, tranNextLevelBoss);
    }
    SubmitScores();
    Earn_gift::Earn("gold", BonusCoin + tiencong);
    RefreshCoinBar();
    if (formShowX2Coin)
        formShowX2Coin->X2AllEndGame(formWinBoss ? formWinBoss->GoldVictoryBoss : Ref<Text>(), 1, tiencong, BonusCoin,
                                     0.0f);
    Turn_Off_Fire();
}
