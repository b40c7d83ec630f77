// Bullet level, power mode, fighter switching and the fighters' animations.
#include "battle/Done_GameController.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/store/Store.h"
#include "progression/ControlSkin.h"
#include "progression/Control_VipSystem.h"
#include "screens/FormDailyChalenger.h"
#include "screens/FormParameterCampaign.h"
#include "screens/SystemEffectVip.h"
#include "weapons/Turn_Off_Fire.h"

using namespace platform;

namespace {

// Base lengths of power mode; Turn_On_StatePow adds the VIP benefit on top.
constexpr float kPowerSeconds = 7.0f;
constexpr float kBoughtPowerSeconds = 9.0f;
// The bullet level from which a transformer shows its transformed idle.
constexpr int kTransformLevel = 5;

// Each fighter has its own stored flag, for example "Transfomer2" for fighter 2. The spelling is
// part of the saved data, so changing it would lose existing ownership.
bool OwnsTransformer(int fighter) { return Store::GetInt("Transfomer" + std::to_string(fighter)) == 1; }

// Guards the arrays that hold one entry per fighter; callers test an index with it before using
// it.
bool ValidFighter(int fighter) { return fighter >= 0 && fighter < Done_GameController::kFighters; }

}  // namespace

// Ownership is enough by itself. In the paid daily challenge an x4 result gives the transformed
// look to whichever fighter is asked about, owned or not.
bool Done_GameController::TransformedLook(int fighter) const {
    if (OwnsTransformer(fighter)) return true;
    return typePlay == TypePlay::dailyChallengerPaid && formDailyChalenger &&
           formDailyChalenger->typeResult == FormDailyChalenger::TypeResult::x4;
}

// The cap belongs to the current fighter, so loaibaybay must be updated before this is called
// after a switch.
int Done_GameController::BulletLimit() const { return Store::GetInt("limitlv" + std::to_string(loaibaybay)); }

// A value of 0 is useful too: it clamps dan to the current fighter's cap and hands it to the
// weapon again, as Change_Status and Translate_Type_Player do. With dan 4, a cap of 8 and a value
// of 1, dan becomes 5, the weapon gets 5 and an owned transformer starts animation 1.
void Done_GameController::Addition_Bullet(int newScoreValue) {
    if (!Game_state) return;
    PlaySound(P_or_B);
    if (power) {
        // The weapon keeps its power level; the extra level counts once power mode ends.
        ++dan;
    } else {
        // This runs before dan changes, so the idle it picks is that of the old level. Going from
        // 4 to 5, it sets idle 0 and the change animation then starts from there.
        Turn_Off_Fire();
        dan += newScoreValue;
        if (dan < 2) dan = 1;
        const int limit = BulletLimit();
        if (limit < dan) dan = limit;
        if (TurnOf[loaibaybay]) TurnOf[loaibaybay]->congdan(dan);
        if (newScoreValue == 1 && dan == kTransformLevel && OwnsTransformer(loaibaybay))
            SetAnimCharacter(loaibaybay, 1);
    }
    Updatedan();
}

// Power mode hides the number. Otherwise, with a cap of 8, level 7 shows "7" and level 8 shows
// "max".
void Done_GameController::Updatedan() {
    if (!formParameterCampaign) return;
    if (power) formParameterCampaign->UpdatePower("S-MAX");
    else formParameterCampaign->UpdatePower(dan < BulletLimit() ? std::to_string(dan) : "max");
}

// Clearing power is part of this call, so code that enters power mode must set the flag
// afterwards. The transformed look takes idle 2 from level 5 up and idle 0 below that.
void Done_GameController::Turn_Off_Fire() {
    power = false;
    if (TransformedLook(loaibaybay)) {
        SetAnimCharacter(loaibaybay, dan > 4 ? 2 : 0);
    } else {
        SetAnimCharacter(loaibaybay, 0);
        if (showPow) showPow->SetActive(false);
    }
    // Every weapon is stopped, not just the current one, because after a switch the previous
    // fighter's weapon may still be firing.
    for (auto& weapon : TurnOf)
        if (weapon) weapon->TurnOffFire();
}

void Done_GameController::Turn_On_StatePow() {
    if (Store::GetInt("currentVip") > 2 && effectSystem) effectSystem->ShowEffectVip(2);
    float duration = IsPowBuy ? kBoughtPowerSeconds : kPowerSeconds;
    if (VipSystem) duration += static_cast<float>(VipSystem->BenefitInt(4));
    // The end time is stored as an absolute moment so that a fighter switch can work out what is
    // left. A bought power with a benefit of 2 lasts 9 + 2 = 11 seconds.
    timeOutPow = static_cast<float>(Time::time()) + duration;

    PlaySound(P_or_B);
    Turn_Off_Fire();
    OnPow();
    Updatedan();

    // Drops the timer of a power mode already running; otherwise it would end the new one early.
    CancelCall("Change_Status");
    CallLater("Change_Status", duration, [this] { Change_Status(); });
}

void Done_GameController::OnPow() {
    Turn_Off_Fire();
    // Must follow Turn_Off_Fire, which resets the flag.
    power = true;
    if (OwnsTransformer(loaibaybay)) SetAnimCharacter(loaibaybay, 3);
    else if (showPow) showPow->SetActive(true);
    if (TurnOf[loaibaybay]) TurnOf[loaibaybay]->pow();
}

void Done_GameController::DoimaybaykhidangPow() {
    PlaySound(P_or_B);
    Turn_Off_Fire();
    OnPow();
    // The new fighter inherits the end time of the power mode under way.
    CancelCall("Change_Status");
    // If power ends at second 107 and the switch happens at 103, the new call comes after 4
    // seconds.
    CallLater("Change_Status", timeOutPow - static_cast<float>(Time::time()), [this] { Change_Status(); });
}

// Turn_Off_Fire leaves power mode first, so that Addition_Bullet takes its normal branch and gives
// the weapon its level back, including levels gained meanwhile, up to the cap. A dead player skips
// that, but the bought flag and the label are still refreshed.
void Done_GameController::Change_Status() {
    if (!playerdied) {
        Turn_Off_Fire();
        Addition_Bullet(0);
    }
    IsPowBuy = false;
    Updatedan();
}

// Choosing the fighter already in use counts as one more bullet level. A real switch sets
// loaibaybay first, since the cap, the weapon and the idle are all looked up through it, then
// hides every fighter before showing the new one.
void Done_GameController::Translate_Type_Player(int chon) {
    if (!ValidFighter(chon)) {
        Log::Warning("Battle controller: there is no fighter ", chon, " to switch to");
        return;
    }
    if (chon == loaibaybay) {
        Addition_Bullet(1);
    } else if (power) {
        loaibaybay = chon;
        HideImagePlayer();
        SetSkeletonTransform(chon);
        DoimaybaykhidangPow();
        // OnPow picks animation 3 by ownership alone, so this also covers the x4 look and hides
        // the effect OnPow showed for it. For an owned transformer already playing 3, the call
        // changes nothing.
        if (TransformedLook(chon)) {
            SetAnimCharacter(chon, 3);
            if (showPow) showPow->SetActive(false);
        } else if (showPow) {
            showPow->SetActive(true);
        }
    } else {
        loaibaybay = chon;
        HideImagePlayer();
        SetSkeletonTransform(chon);
        Addition_Bullet(0);
        // dan has just been clamped to the new fighter's cap, so a lower cap can prevent the
        // change.
        if (TransformedLook(chon) && dan > 4) SetAnimCharacter(chon, 1);
    }
    Updatedan();
}

// Each fighter is put back to looped animation 0 before it is deactivated, so it does not reappear
// halfway through a change.
void Done_GameController::HideImagePlayer() {
    for (int i = 0; i < kFighters; ++i) {
        if (ImagePlayerCurrentOld[i]) ImagePlayerCurrentOld[i]->SetActive(false);
        SkeletonAnimation* skeleton = allTransformer.skeletonTransformers[i];
        if (!skeleton) continue;
        skeleton->Initialize(false);
        listening_[i] = false;
        SetAnimation(i, 0, true);
        skeleton->gameObject().SetActive(false);
    }
}

void Done_GameController::ShowImagePlayer(int a) {
    if (!ValidFighter(a)) {
        Log::Warning("Battle controller: there is no fighter ", a, " to show");
        return;
    }
    loaibaybay = a;
    HideImagePlayer();
    SetSkeletonTransform(a);
}

void Done_GameController::SetSkeletonTransform(int a) {
    SkeletonAnimation* skeleton = ValidFighter(a) ? allTransformer.skeletonTransformers[a].get() : nullptr;
    if (!skeleton) return;
    skeleton->gameObject().SetActive(true);
    const bool skinWorn = ControlSkin::SkinActive(a, allTransformer.namePlayerPreftMoi[a]);
    // Skin and colours are set before the forced Initialize below, which rebuilds the skeleton
    // from the new skin name.
    skeleton->initialSkinName =
        skinWorn ? allTransformer.nameSkinTransformersSkin[a] : allTransformer.nameSkinTransformers[a];
    const Color start = skinWorn ? allTransformer.colorsHasSkin[a] : allTransformer.colorNoSkin[a];
    for (auto& effect : allTransformer.effFighterOrTransformers[a].particleSystemsHero)
        if (effect) effect->startColor = start;
    skeleton->Initialize(true);
    listening_[a] = false;
}

void Done_GameController::SetAnimCharacter(int noCharacter, int NoNameAnimation) {
    if (!ValidFighter(noCharacter) || NoNameAnimation < 0 || NoNameAnimation >= 6) return;
    SkeletonAnimation* skeleton = allTransformer.skeletonTransformers[noCharacter];
    // Compares names so that repeated requests do not restart an animation that is already
    // playing.
    if (!skeleton || skeleton->AnimationName() == allTransformer.nameAnimation[NoNameAnimation]) return;
    // Animations 1 and 3 are transitions that play once and rely on an event to reach a looped
    // idle; the others loop directly.
    if (NoNameAnimation != 1 && NoNameAnimation != 3) {
        SetAnimation(noCharacter, NoNameAnimation, true);
        return;
    }
    SetAnimation(noCharacter, NoNameAnimation, false);
    ShowParticles(loaibaybay, false);
    // One listener per animation state: the change's event must switch the idle only once.
    if (!listening_[noCharacter]) {
        // The listener has to be added after SetAnimation, because that call rebuilds the state
        // and would discard it.
        skeleton->state().AddEventListener(
            [this](TrackEntry& entry, const SkeletonEvent& e) { HandleEvent(entry, e); }, this);
        listening_[noCharacter] = true;
    }
}

void Done_GameController::SetAnimation(int noCharacter, int NoNameAnimation, bool isLoop) {
    if (!ValidFighter(noCharacter) || NoNameAnimation < 0 || NoNameAnimation >= 6) return;
    SkeletonAnimation* skeleton = allTransformer.skeletonTransformers[noCharacter];
    if (!skeleton) return;
    Log::Debug("Fighter ", noCharacter, " plays animation ", NoNameAnimation, " loop ", isLoop);
    skeleton->startingAnimation = allTransformer.nameAnimation[NoNameAnimation];
    skeleton->startingLoop = isLoop;
    // Re-initialising replaces the animation state and with it every listener.
    skeleton->Initialize(true);
    listening_[noCharacter] = false;
}

// The event chuyen_2 leads to looped animation 2 and brings back the particles hidden by
// SetAnimCharacter; chuyen_4 leads to looped animation 4. Other events are ignored. The fighter
// affected is the current one.
void Done_GameController::HandleEvent(TrackEntry& /*entry*/, const SkeletonEvent& e) {
    if (e.name() == "chuyen_2") {
        SetAnimation(loaibaybay, 2, true);
        ShowParticles(loaibaybay, true);
    } else if (e.name() == "chuyen_4") {
        SetAnimation(loaibaybay, 4, true);
    }
}

void Done_GameController::ShowParticles(int fighter, bool shown) {
    if (!ValidFighter(fighter)) return;
    for (auto& effect : allTransformer.effFighterOrTransformers[fighter].particleSystemsHero)
        if (effect) effect->gameObject().SetActive(shown);
}
