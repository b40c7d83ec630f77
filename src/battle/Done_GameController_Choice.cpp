// The level code: mode, level index, drop cooldown and the screens that start the level.
#include "battle/Done_GameController.h"

#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "platform/tween/Tweens.h"
#include "leveldata/ImportXML.h"
#include "screens/FormBoss.h"
#include "screens/FormChosenFighterDailyChallenger.h"
#include "screens/FormChosenLevel.h"
#include "screens/FormMiniShop.h"
#include "screens/FormParameterCampaign.h"
#include "screens/UIcontroler.h"
#include "screens/controler_spin_levelmap.h"
#include "services/Dorv_Interface.h"
#include "battle/DeveloperSwitch.h"

using namespace platform;

namespace {

void SetRankMode(const char* mode) {
    if (Dorv_Interface::Current) Dorv_Interface::Current->showRankMode = mode;
}

void PlaceLocal(const Ref<GameObject>& object, const Vector3& position) {
    if (object) object->transform().SetLocalPosition(position);
}

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

const Vector3 kShopBody(0.0f, 120.0f, 0.0f);
const Vector3 kShopStart(0.0f, -452.0f, 0.0f);
constexpr float kMapMoveSeconds = 1.8f;

}  // namespace

// Turns one integer code into a mode (typePlay) and an index (mandangchon). Codes from 1 up to
// kCampaignLevels are campaign levels, 101 to 200 wave tests, 201 endless, 401 the fighter test,
// 490 and 491 the free and paid daily challenge, and 501 upwards bosses. Some branches start the
// battle with Khoidong(); others only prepare a screen.
void Done_GameController::luachontenman(int a) {
    // Works as a latch: once a choice has gone through, later calls do nothing while the flag is
    // set. Replay and next level also come through here, so they depend on the flag being down by
    // then.
    if (ChosenLvCampaign) return;
    if (a < 1) {
        Log::Warning("Battle controller: level code ", a, " names no level; nothing chosen");
        return;
    }
    FormMiniShop* shop = UIcontrol ? UIcontrol->formMiniShop.get() : nullptr;
    FormParameterCampaign* display = formParameterCampaign;

    // Tests only for an empty entry inside the table. It has to run before the mode, index or
    // latch change, so that a refused level leaves the current state alone and another level can
    // still be picked.
    if (a >= 1 && a <= kCampaignLevels && thongtinwave && a <= static_cast<int>(thongtinwave->infomationlevel.size()) &&
        !thongtinwave->infomationlevel[static_cast<size_t>(a - 1)]) {
        // Its table entry was refused when read: the map stays as it is.
        Log::Error("Battle controller: level ", a, " has no data in ", thongtinwave->tableName(),
                   "; it cannot be played");
        return;
    }
    if (a >= 1 && a <= kCampaignLevels) {
        SetRankMode("Campaign");
        // Codes count from 1 and the index from 0, so code 5 gives index 4, while the title helper
        // still takes 5.
        mandangchon = a - 1;
        typePlay = TypePlay::campaign;
        // A list shorter than the campaign is tolerated: the cooldown already in force stays, and
        // the choice goes on.
        if (mandangchon < static_cast<int>(listSecondsCount.size()))
            SoGiayDemDeRaQua = static_cast<float>(listSecondsCount[mandangchon]);
        else
            Log::Warning("Battle controller: no drop cooldown for level ", a, "; keeping ", SoGiayDemDeRaQua, " s");
        if (display) display->UpdatetxtLevel_title(LevelTitle(a));

        if (!Store::HasKey("level_name")) {
            // A new player's first battle skips the shop and the map.
            Khoidong();
            // Set here as well, because the early return skips the shared assignment at the end.
            ChosenLvCampaign = true;
            return;
        }

        PlaySound(openDoor);
        if (shop) {
            shop->UpdateLevel(ShopLevelText(mandangchon + 1));
            // A missing table or a short wave list gives 0 waves, so the shop still gets a text
            // and nothing is read out of range.
            const int waves = thongtinwave && mandangchon < static_cast<int>(thongtinwave->countWaveEachLV.size())
                                  ? thongtinwave->countWaveEachLV[mandangchon]
                                  : 0;
            shop->UpdateTexttxtWave(ShopWaveText(waves));
            // The endless branch hides the rewards text and the difficulty group on this same
            // shop, so a campaign choice has to switch both back on.
            if (shop->txtRewards) shop->txtRewards->gameObject().SetActive(true);
            shop->AutoChoise();
            SetShown(shop->groupDificulty, true);
            PlaceLocal(shop->allOfMinishop, kShopBody);
            PlaceLocal(shop->StartMiniShop, kShopStart);
        }
        if (FormChosenLevel* map = UIcontrol ? UIcontrol->formChosenLevel.get() : nullptr) {
            map->Setvitrimaybay();
            // The two map lists are indexed differently: vitrimaybay by the code and allLV by the
            // index. For level 5 the move goes to vitrimaybay[5], while the spin opened belongs to
            // allLV[4].
            if (map->maybay && a < static_cast<int>(map->vitrimaybay.size()))
                Tweens::Move(map->maybay->transform(), map->vitrimaybay[a], kMapMoveSeconds);
            if (mandangchon < static_cast<int>(map->allLV.size()) && map->allLV[mandangchon])
                if (auto* spin = map->allLV[mandangchon]->GetComponent<controler_spin_levelmap>()) spin->Open();
        }
    } else if (a >= 101 && a <= 200) {
        // Code 101 gives index 0 and the title of level 1; code 200 gives index 99 and the title
        // of level 100. The drop cooldown isn't touched, so the last value set stays.
        mandangchon = a - 101;
        typePlay = TypePlay::testWave;
        if (display) display->UpdatetxtLevel_title(LevelTitle(a - 100));
        Khoidong();
    } else if (a == 201) {
        // Endless uses this fixed cooldown instead of a value from the per-level list.
        SoGiayDemDeRaQua = 3.0f;
        SetRankMode("Endless");
        typePlay = TypePlay::endless;
        PlaySound(openDoor);
        mandangchon = 0;
        if (display) display->UpdatetxtLevel_title(EndlessText());
        if (shop) {
            shop->UpdateLevel(EndlessText());
            shop->UpdateTexttxtWave("");
            if (shop->txtRewards) shop->txtRewards->gameObject().SetActive(false);
            shop->Open();
            // Comes after Open(), so these calls have the last word on what the shop shows and
            // where it stands.
            SetShown(shop->groupDificulty, false);
            PlaceLocal(shop->allOfMinishop, kShopBody);
            PlaceLocal(shop->StartMiniShop, kShopStart);
            SetShown(shop->StartMiniShop, true);
        }
    } else if (a == 401) {
        typePlay = TypePlay::testFighter;
        PlaySound(openDoor);
        mandangchon = 0;
        if (display) display->UpdatetxtLevel_title(LevelTitle(1));
    } else if (a == 490 || a == 491) {
        // With the developer switch at 1 the play is not added to the daily challenge counter.
        if (DeveloperSwitch::GetInt("HackPlayChallenger") != 1) CountUp("CountTimePlayDailyChallenger");
        const bool paid = a == 491;
        typePlay = paid ? TypePlay::dailyChallengerPaid : TypePlay::dailyChallengerFree;
        // Hidden only: the boss screen's own close goes back to the campaign.
        if (UIcontrol && UIcontrol->formBoss) UIcontrol->formBoss->FormBase::Close();
        mandangchon = paid ? 1 : 0;
        dan = 11;
        if (display) {
            display->SetModeBoss("");
            display->UpdatetxtLevel_titleBoss("");
        }
        // The free challenge starts at once. The paid one only opens its fighter screen here, so
        // the battle has to be started from somewhere else.
        if (!paid) {
            Khoidong();
        } else if (UIcontrol && UIcontrol->formChosenFighterDailyChallenger) {
            UIcontrol->formChosenFighterDailyChallenger->Open();
        }
    } else if (a >= 501) {
        typePlay = TypePlay::boss;
        FormBoss* bossList = UIcontrol ? UIcontrol->formBoss.get() : nullptr;
        // The qualified call runs the base class version even where FormBoss overrides Close(), as
        // in the daily challenge branch.
        if (bossList) bossList->FormBase::Close();
        // Boss codes start at 501, so 501 gives index 0 and 503 gives index 2. There is no upper
        // bound here.
        mandangchon = a - 501;
        dan = 13;
        if (display) {
            display->UpdatetxtLevel_titleBoss(BossTitle(bossList ? bossList->showing_boss : 0));
            display->UpdateCombatPower(CombatPowerText());
            // ModeText() reports through this flag whether the difficulty has a name; without one
            // the mode label keeps its text.
            bool named = false;
            const std::string mode = ModeText(difficulty, named);
            if (named) display->SetModeBoss(mode);
        }
        Khoidong();
    }
    ChosenLvCampaign = true;
}
