// The level start, the ship's entrance and the upgrade tutorial's opening.
#include "battle/Done_GameController.h"

#include "battle/DeveloperSwitch.h"
#include "battle/Done_DestroyByContact.h"
#include "battle/Done_DestroyByContact1.h"
#include "devtools/FormHackDailyChallenger.h"
#include "leveldata/ImportXML.h"
#include "leveldata/ImportXMLParent.h"
#include "leveldata/ImportXMLTest.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "platform/tween/Tweens.h"
#include "progression/ControlSkin.h"
#include "screens/FormInGame.h"
#include "screens/FormMiniShop.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/SystemEffectVip.h"
#include "screens/TutorialUpgrade.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace {

constexpr const char* kWho = "Level start: ";

// The first entrance flies the ship up and back, growing it on the way, then holds a moment.
constexpr float kEntranceMove = 2.5f;
// The flight back starts one second after the 2.5-second flight up has ended and is over at 3.5 +
// 2.5 = 6 seconds, exactly when the two first-entrance waits, 4 + 2, run out. Change these values
// together, or control passes on while the ship is still moving.
constexpr float kEntranceBackDelay = 3.5f;
constexpr float kEntranceScale = 1.5f;
constexpr float kFirstEntranceWait = 4.0f;
constexpr float kFirstEntranceHold = 2.0f;
constexpr float kRespawnWait = 2.0f;
// The pre-level shop's items 5..10 stand for the fighters 1..6.
constexpr int kFirstFighterItem = 5;
constexpr int kLastFighterItem = 10;

// An empty reference is skipped, so callers can pass scene objects that were not assigned.
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool SkinTrialOn() {
    return ControlSkin::controlSkin && ControlSkin::controlSkin->isTestSkin;
}

}  // namespace

// Prepares the screen, brings the ship in through hoisinh, resets the clock and the fight flag,
// then starts the waves of the current typePlay. A mode whose table is absent logs an error and
// still runs to the end, so the fight is on with no enemies.
void Done_GameController::Khoidong() {
    if (formCoinGem) formCoinGem->gameObject().SetActive(false);
    SetShown(Campaign, false);
    if (formInGame) formInGame->Open();

    hoisinh();

    StartRoutine(DemGiayRaQua());
    is_check_time = true;
    time_level = 0;
    // Set before any wave is started: TruEnemy ignores kills and hienthiVictory refuses a win
    // while this is false.
    Game_state = true;
    StartCountTime();

    // The time label is hidden for every mode first; the endless case alone shows it again.
    FormParameterCampaign* display = formParameterCampaign;
    Ref<Text> timeLabel = display ? display->time : Ref<Text>();
    if (timeLabel) timeLabel->gameObject().SetActive(false);

    switch (typePlay) {
        case TypePlay::campaign:
            if (thongtinwave)
                SinhWave(*thongtinwave);
            else
                Log::Error(kWho,
                           "there is no campaign table; the level starts with the ship alone");
            break;
        case TypePlay::endless:
            // A skin trial gets neither waves nor the two extra lives, but the time label below is
            // still shown. Outside a trial the lives are added even when the endless table is
            // absent.
            if (!SkinTrialOn()) {
                if (thongtinwave2)
                    SinhWaveEndLess(*thongtinwave2);
                else
                    Log::Error(kWho,
                               "there is no endless level; the level starts with the ship alone");
                mang += 2;
            }
            if (timeLabel) timeLabel->gameObject().SetActive(true);
            if (display) display->UpdateDifficulty_InGame("");
            break;
        case TypePlay::boss:
            if (Boss)
                SinhWave(*Boss);
            else
                Log::Error(kWho, "there is no boss table; the level starts with the ship alone");
            break;
        case TypePlay::testFighter:
            if (Xml_TestFighter)
                SinhWaveTestFighter(*Xml_TestFighter);
            else
                Log::Error(kWho,
                           "there is no fighter-trial table; the level starts with the ship alone");
            break;
        case TypePlay::testWave:
            // This leaves the switch only, so the counters at the end of the method still advance.
            if (SkinTrialOn()) break;
            if (waveTest)
                SinhWaveTest(*waveTest);
            else
                Log::Error(kWho,
                           "there is no wave-test table; the level starts with the ship alone");
            break;
        case TypePlay::dailyChallengerFree:
        case TypePlay::dailyChallengerPaid: {
            // With no boss table the count handed to TypedBoss is 0.
            const int bosses = Boss ? static_cast<int>(Boss->infomationlevel.size()) : 0;
            // Both the switch and the panel are needed. With either one absent the boss comes from
            // the stored IDBossChallenger, and mandangchon is overwritten in both cases before the
            // wave starts.
            if (DeveloperSwitch::GetInt("HackChosenBoss") == 1 && formHackDailyChallenger) {
                mandangchon = formHackDailyChallenger->TypedBoss(bosses);
            } else {
                if (DeveloperSwitch::GetInt("HackChosenBoss") == 1)
                    Log::Warning(
                        kWho,
                        "no developer daily panel to read the boss from; today's boss is played");
                mandangchon = Store::GetInt("IDBossChallenger");
            }
            if (Boss)
                SinhWave(*Boss);
            else
                Log::Error(
                    kWho, "there is no boss table; the daily challenge starts with the ship alone");
            break;
        }
    }

    ++countToPush;
    if (isCountRate) ++counttoRate;
}

// Brings the ship in, at the level start and after a lost life. solandunghoisinh2 tells the two
// apart: it is raised only at the very end, so the long entrance runs while it is still 0.
Routine Done_GameController::waitspaw() {
    SetShown(player, true);
    playerdied = false;
    const bool first = solandunghoisinh2 <= 0;
    if (first) {
        // Item k stands for fighter k - 4, so item 5 shows fighter 1 and item 10 shows fighter 6.
        // The call for loaibaybay comes after the loop and so has the last word.
        FormMiniShop* shop = UIcontrol ? UIcontrol->formMiniShop.get() : nullptr;
        if (shop)
            for (int k = kFirstFighterItem; k <= kLastFighterItem; ++k)
                if (shop->quasudung[k]) ShowImagePlayer(k - 4);
        ShowImagePlayer(loaibaybay);
        if (player) {
            Transform& ship = player->transform();
            ship.SetPosition(kShipStart);
            // Both moves act on the same ship and are queued at once; the second one's delay keeps
            // them from overlapping. The handles and ids are kept so that each move can be
            // addressed later.
            movePlayer1 = Tweens::Move(ship, kShipEntry, kEntranceMove).SetId(kEntranceMoveIn);
            movePlayer2 = Tweens::Move(ship, kShipStart, kEntranceMove)
                              .SetDelay(kEntranceBackDelay)
                              .SetId(kEntranceMoveOut);
            Tweens::Scale(ship, kEntranceScale, kEntranceMove);
            Tweens::Scale(ship, 1.0f, kEntranceMove).SetDelay(kEntranceBackDelay);
        }
        // The fighter shown stays; the shop and the daily choice switch from fighter 0 to theirs.
        loaibaybay = 0;
        co_await Seconds(kFirstEntranceWait);
        co_await Seconds(kFirstEntranceHold);
    } else {
        co_await Seconds(kRespawnWait);
    }

    // Skipped on the first entrance, because loaibaybay has just been set to 0 there and this call
    // would ask for fighter 0 in place of the one on display.
    if (!first) ShowImagePlayer(loaibaybay);
    Addition_Bullet(0);
    if (doneDestroyByContactPlayer) doneDestroyByContactPlayer->vodich();
    if (Store::GetInt("currentVip") > 3 && effectSystem) effectSystem->ShowEffectVip(1);
    // Cleared only after the wait, whereas playerdied is cleared at the start of the routine.
    Done_DestroyByContact::isDie = false;
    if (formParameterCampaign) formParameterCampaign->UpdateLife(mang);
    ++solandunghoisinh2;
}

Routine Done_GameController::ShowTutorial(int type) {
    co_await Seconds(1.0f);
    SetShown(tutorialUpgradePanel, true);
    if (tutorialUpgradeScript) tutorialUpgradeScript->TypeOfBtn = type;
}
