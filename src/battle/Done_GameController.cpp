/*
 * Prepares the battle scene, returns it to its starting state and watches it while a battle runs.
 * OnCreate claims the shared Current pointer and fills in names, positions and the screen factor;
 * OnFirstFrame then adds up the stars and builds what depends on other components. Default_State
 * clears the flags, counters and displays of the last battle. Game_state decides whether OnFrame
 * looks for a stuck enemy and whether leaving the app opens the pause screen.
 */
#include "battle/Done_GameController.h"

#include "battle/DeveloperSwitch.h"
#include "battle/Done_DestroyByContact1.h"
#include "battle/GivePresentToIntroduce.h"
#include "battle/PlayerControll.h"
#include "battle/SetupColorToEnemy.h"
#include "devtools/FormHack.h"
#include "enemies/Canhbao.h"
#include "foundation/Earn_gift.h"
#include "platform/bullets/PatternBullet.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/store/Store.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "progression/ControlSkin.h"
#include "screens/FormDefeat.h"
#include "screens/FormMiniShop.h"
#include "screens/FormParameterCampaign.h"
#include "screens/FormPause.h"
#include "screens/FormResult.h"
#include "screens/FormShowX2Coin.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/FormWinBoss.h"
#include "screens/FormWinCampaign.h"
#include "screens/SystemEffectVip.h"
#include "screens/TutorialUpgradeFighter1.h"
#include "screens/UIcontroler.h"
#include "weapons/ShootPlayer3_1.h"
#include "weapons/Shoot_Player1_1.h"
#include "weapons/Shoot_Player2.h"
#include "weapons/Shoot_Player3.h"
#include "weapons/Shoot_Player5.h"
#include "weapons/Shoot_Player6.h"
#include "weapons/Shoot_Player7.h"

using namespace platform;

namespace {

// Skips a reference that is not set, as SetLabel below does, so the resets can run on a scene that
// lacks some objects.
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetLabel(const Ref<Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// A last enemy that lingers outside the ship's reach this long is pulled back on screen.
constexpr float kStuckEnemySeconds = 10.0f;

}  // namespace

void Done_GameController::OnCreate() {
    // A second controller leaves before touching anything shared, so Current and the static
    // positions stay those of the first.
    if (Current && Current != this) {
        Log::Warning("A second battle controller on \"", gameObject().name(), "\" removes itself");
        platform::Destroy(&gameObject());
        return;
    }
    Current = this;

    // Children are matched to fighters by position, so their order in the scene must follow the
    // fighter numbers. The skin names count from 1 and the prefab names from 0: fighter 0 gets
    // "nm_1_01" and "nm_1_02", but "mactype0" and "Transfomer0".
    for (int i = 0; i < kFighters; ++i) {
        const std::string n = std::to_string(i + 1);
        if (allImgagePlayer && i < allImgagePlayer->childCount())
            ImagePlayerCurrentOld[i] = &allImgagePlayer->GetChild(i)->gameObject();
        if (allTransformer.AllSkeleton && i < allTransformer.AllSkeleton->childCount())
            allTransformer.skeletonTransformers[i] =
                allTransformer.AllSkeleton->GetChild(i)->gameObject().GetComponent<SkeletonAnimation>();
        if (!allTransformer.skeletonTransformers[i])
            Log::Warning("Battle controller: fighter ", i, " has no skeleton under AllSkeleton");
        allTransformer.nameSkinTransformers[i] = "nm_" + n + "_01";
        allTransformer.nameSkinTransformersSkin[i] = "nm_" + n + "_02";
        allTransformer.namePlayerPreftMoi[i] = "mactype" + std::to_string(i);
        allTransformer.namePlayerPreftHasTransformer[i] = "Transfomer" + std::to_string(i);
    }
    for (int i = 0; i < 6; ++i) allTransformer.nameAnimation[i] = "idle_" + std::to_string(i + 1);

    if (formHack) SetShown(formHack->btnhack, DeveloperSwitch::Has("HackDestroy"));

    // Remembered before anything moves the groups, because ResetPosition puts them back to these
    // places.
    for (int i = 0; i < kGroups; ++i)
        if (groupenemy[i]) positionOfGroupEachEnemy[i] = groupenemy[i]->transform().position();

    if (!Store::HasKey("xSBP")) {
        Store::SetInt("xSBP", 20);
        xSBP = 20.0f;
    }
    // Written only when absent, so a value already stored survives later starts.
    if (!Store::HasKey("isNewXacSuat")) Store::SetInt("isNewXacSuat", 1);
    if (Store::GetInt("level_name") != 0) Store::SetInt("Touch", 2);

    width = static_cast<float>(Screen::width());
    height = static_cast<float>(Screen::height());
    // The sizes are floats, so the division keeps its fraction. A 1080 x 1920 screen gives about
    // 1.7778 and a factor of 1; a 1080 x 2160 screen gives 2 and about 0.889, which makes drops
    // smaller on taller screens.
    tileManhinh = height / width;
    heSoTiLeManHinh = 1.7778f / tileManhinh;

    if (formParameterCampaign) formParameterCampaign->Close();
    CountUp("CountTimeStartGame");
}

void Done_GameController::OnDestroy() {
    // A duplicate that removes itself also comes through here; the test keeps it from clearing the
    // first controller's pointer.
    if (Current == this) Current = nullptr;
}

void Done_GameController::OnFirstFrame() {
    // The slot is the fighter's index, so game3_1 takes slot 3 and game5 slot 4. The :: is needed
    // because the method Turn_Off_Fire hides the class of that name.
    TurnOf = {Ref<::Turn_Off_Fire>(game1_1.get()), Ref<::Turn_Off_Fire>(game2.get()),
              Ref<::Turn_Off_Fire>(game3.get()),   Ref<::Turn_Off_Fire>(game3_1.get()),
              Ref<::Turn_Off_Fire>(game5.get()),   Ref<::Turn_Off_Fire>(game6.get()),
              Ref<::Turn_Off_Fire>(game7.get())};

    // Added up afresh from the per-level records, so the stored total cannot drift from them. With
    // level_name at 12, one hard record of 1 and one hell record of 2, the total is 15.
    int stars = Store::GetInt("level_name");
    for (int i = 0; i < kCampaignLevels; ++i) {
        stars += Store::GetInt("level_name_hard" + std::to_string(i));
        stars += Store::GetInt("level_name_hell" + std::to_string(i));
    }
    Store::SetInt("Star_Campaign", stars);

    if (setupColor) {
        // Works on a clone, so the component kept in instantSetupColor is not the template's own.
        GameObject& copy = platform::Clone(setupColor->gameObject());
        instantSetupColor = copy.GetComponent<SetupColorToEnemy>();
    }

    if (formWinCampaign) formWinCampaign->Close();
    if (formDefeat) formDefeat->Close();
    // Reads Star_Campaign back from the store, so it has to follow the SetInt above.
    Update_Star_Campaign();
}

// Brings the controller, the ship and the screens back to where a new battle can be set up. Values
// are set before the displays that show them, so keep that order when adding a step.
void Done_GameController::Default_State() {
    if (tutorialUpgradeFighter1 && tutorialUpgradeFighter1->NextLevelTutorial)
        tutorialUpgradeFighter1->NextLevelTutorial->SetEnabled(false);
    ChosenLvCampaign = false;
    movePlayer1 = Tween();
    movePlayer2 = Tween();
    if (effectSystem) effectSystem->IDLE_ALL();
    state_Idle_Win_Lost = 0;
    IsPowBuy = false;

    if (canhbao)
        for (auto& warning : canhbao->nguyhiemObj) SetShown(warning, false);
    SetShown(RayCastTarget_NoColor, false);
    typePlay = TypePlay::campaign;
    GivePresentToIntroduce::isGiven = false;
    soLuongEnemy = 0;
    soHieuWave = 0;
    sohieuROUND = 0;

    if (formWinCampaign) formWinCampaign->UpdateTxtCoin("");
    if (formShowX2Coin) formShowX2Coin->EndShowX2Coin();
    SetShown(Dark_ground_ingame, false);
    HideImagePlayer();
    if (formPause) formPause->Close();
    is_check_time = false;
    // OpenShopInGame stops the clock with a scale of 0; without this reset the next battle could
    // start frozen.
    Time::SetScale(1.0f);

    solandunghoisinh = 0;
    solandunghoisinh2 = 0;
    Change_Status();
    playerdied = true;
    Turn_Off_Fire();
    Destroy_item_bullet();
    SetShown(player, false);
    // Hides the shield bubble and gives it back its short-shield look, in case the last battle
    // ended under a long shield.
    if (doneDestroyByContactPlayer) doneDestroyByContactPlayer->DefaultImmotal();
    if (playerControll) playerControll->iscontrol = true;

    Reset_text();
    SetShown(showPow, false);
    power = false;
    if (formDefeat) formDefeat->UpdateText(campaignScore);

    loaibaybay = 0;
    HideImagePlayer();
    SetSkeletonTransform(0);
    // Two lives and bullet level 1 are set first, because Updatedan and the UpdateLife call below
    // work from them.
    mang = 2;
    dan = 1;
    Updatedan();

    if (FormParameterCampaign* display = formParameterCampaign) {
        SetShown(display->newKhien, false);
        SetShown(display->newTenlua, false);
        if (display->newKhien)
            if (auto* button = display->newKhien->GetComponent<Button>()) button->SetEnabled(false);
        display->UpdatePower("");
        // The score and the coin bonus are shown as they stand; this method does not assign
        // either.
        display->UpdateScore(campaignScore);
        display->UpdateCoinBonus(BonusCoin);
        display->UpdateLife(mang);
    }

    RefreshCoinBar();

    if (FormMiniShop* shop = UIcontrol ? UIcontrol->formMiniShop.get() : nullptr) {
        shop->DifficultySetting(0);
        difficulty = 0;
        SetShown(shop->BuyPanel, false);
        shop->datlaiitem();
        shop->datlaiitem2();
        shop->UpdateLevel("");
        SetLabel(shop->giaItemText, "");
        // Takes the smaller of the two counts, so a shop with 8 kinds but 6 labels clears 6 and
        // stays inside the list.
        const int kinds = std::min<int>(shop->Type_off_present_inthis_version, shop->soluongqua.size());
        for (int i = 0; i < kinds; ++i) SetLabel(shop->soluongqua[i], "");
        shop->ResetItem_Text();
        shop->ResetItem2_Text();
        shop->soluongbam.fill(0);
        shop->quasudung.fill(false);
    }

    if (GivePresentToIntroduce::Current) GivePresentToIntroduce::Current->DameGivePresentToIntroduce.fill(1.0f);
    if (formShowX2Coin) SetShown(formShowX2Coin->addCointUpTo, false);
    // While this flag is on, kills neither drop the counted power-up nor add to the kill counters.
    if (ControlSkin::controlSkin) ControlSkin::controlSkin->isTestSkin = false;
}

void Done_GameController::OnFrame() {
    // Set again each frame, so a different rate set elsewhere lasts no longer than until the next
    // one.
    Time::SetTargetFrameRate(60);

    // With one enemy left, the wave could hang if that enemy stays where the ship cannot reach it,
    // so the time it spends outside the ship's box is measured.
    if (Game_state && soLuongEnemy == 1 && playerControll) {
        GameObject* last = nullptr;
        for (auto& group : groupenemy) {
            // Takes the first group with exactly one child as the holder of the last enemy. When
            // no group has one, the timer keeps its value.
            if (group && group->transform().childCount() == 1) {
                last = &group->transform().GetChild(0)->gameObject();
                break;
            }
        }
        if (last) {
            const Vector3 p = last->transform().position();
            const PlayerControll& box = *playerControll;
            // The comparisons are strict, so an enemy exactly on the border counts as outside. A
            // single frame inside starts the count again: 9 seconds out, one frame in, and the
            // full 10 are needed once more.
            if (box.xMin < p.x && p.x < box.xMax && box.yMin < p.y && p.y < box.yMax) {
                time = 0.0f;
            } else {
                time += Time::deltaTime();
                if (time > kStuckEnemySeconds) {
                    // Cleared even when the enemy is inactive and not moved, so the next attempt
                    // comes after another full 10 seconds.
                    time = 0.0f;
                    if (last->activeInHierarchy()) Tweens::Move(last->transform(), Vector3(), 1.0f);
                }
            }
        }
    }

    // Settled at compile time: with the switch off, the key checks are left out of the program,
    // though their code must still compile.
    if constexpr (DeveloperSwitch::enabled()) {
        if (Input::GetKeyDown(KeyCode::A)) DestroyByNewAtomBoom();
        if (Input::GetKeyDown(KeyCode::W)) hienthiVictory();
        if (Input::GetKeyDown(KeyCode::B)) Addition_Bullet(1);
        if (Input::GetKeyDown(KeyCode::P)) Turn_On_StatePow();
    }
}

void Done_GameController::OnAppPause(bool paused) {
    // Coming back to the app does nothing here, so a battle paused on leaving stays paused.
    if (!paused || !Game_state) return;
    hasfocus = true;
    if (formPause) formPause->Pause();
}

void Done_GameController::OnAppQuit() {
    FormMiniShop* shop = UIcontrol ? UIcontrol->formMiniShop.get() : nullptr;
    if (shop && shop->isActive) shop->Khongsudungqua();
}

void Done_GameController::OpenShopInGame() {
    // The shop opens only while the ship is in play, not before it appears or while it is hidden.
    if (!player || !player->activeInHierarchy()) return;
    PlaySound(click);
    // With Game_state off, the stuck-enemy check rests and leaving the app does not put the pause
    // screen over the shop.
    Game_state = false;
    SetShown(shopInGame, true);
    Time::SetScale(0.0f);
}

void Done_GameController::Update_Star_Campaign() {
    const std::string stars = std::to_string(Store::GetInt("Star_Campaign"));
    for (auto& label : Star_Campaign) SetLabel(label, stars);
}

void Done_GameController::ResetPosition() {
    for (int i = 0; i < kGroups; ++i)
        if (groupenemy[i]) groupenemy[i]->transform().SetPosition(positionOfGroupEachEnemy[i]);
}

void Done_GameController::Reset_text() {
    if (formWinBoss) formWinBoss->UpdateTimeTotal("");
    if (formWinCampaign) {
        SetLabel(formWinCampaign->bonus_victory, "");
        formWinCampaign->Updatetotal_victory("");
    }
    if (formDefeat) formDefeat->Updatetotal_defeat("");
    if (formResult) formResult->ResetText();
}

void Done_GameController::Destroy_item_bullet() {
    // Only the first child's bullets are released. The count test also keeps GetChild(0) from
    // being called on an empty parent.
    if (!ParentOfPatternBullets || ParentOfPatternBullets->childCount() == 0) return;
    // Releasing may take a bullet out of this list, so work from a copy of it.
    const std::vector<Transform*> bullets = ParentOfPatternBullets->GetChild(0)->children();
    // References are held instead of bare pointers, so a bullet that goes away while another is
    // released tests as empty and is skipped.
    std::vector<Ref<GameObject>> held;
    held.reserve(bullets.size());
    for (Transform* bullet : bullets) held.emplace_back(&bullet->gameObject());
    for (auto& bullet : held)
        if (bullet) PatternBullet::ReleaseToPool(*bullet);
}

void Done_GameController::PlaySound(const Ref<AudioSource>& sound) {
    if (sound) sound->Play();
}

void Done_GameController::CountUp(const std::string& key) { Earn_gift::Earn(key, 1); }

void Done_GameController::RefreshCoinBar() {
    if (!formCoinGem) return;
    // The bar is switched on before the amount is refreshed, so calling this also shows a hidden
    // bar.
    formCoinGem->gameObject().SetActive(true);
    formCoinGem->UpdateGold();
}
