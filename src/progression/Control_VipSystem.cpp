/*
 * Runs the VIP panel: browsing the levels, claiming their rewards in order and looking up the
 * benefits of the claimed level. Two levels must be kept apart: the member `currentVip` is the one
 * on show, while the stored "currentVip" is the last one claimed. Browsing goes through
 * `ChosenVip`, which clamps the level, reads the points and redraws each part. `EarnRewardVip` is
 * the step that raises the stored level, and it refreshes the other screens afterwards. The
 * benefit lookups depend on the stored level alone, so browsing does not change them.
 */
#include "progression/Control_VipSystem.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "battle/Done_GameController.h"
#include "devtools/FormHack.h"
#include "foundation/Earn_gift.h"
#include "foundation/PopupPaper.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/math/Vector3.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/FormEarnGift.h"
#include "progression/FormLuckyBox.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/UIcontroler.h"
#include "services/Dorv_Interface.h"

using namespace platform;

namespace {

struct Bundle {
    std::vector<std::string> keys;
    std::vector<int> amounts;
};

// The claim bundle of each level 1..10.
const std::vector<Bundle>& Bundles() {
    // Entry 0 belongs to level 1, and amount i goes with key i, so both lists of a bundle need
    // equal length. Level 2, for instance, gives 2000 "gold", 5 "gem" and 2 "Present1".
    static const std::vector<Bundle> bundles = {
        {{"gem", "Present2"}, {4, 1}},
        {{"gold", "gem", "Present1"}, {2000, 5, 2}},
        {{"gem", "Present0", "Present1"}, {10, 3, 3}},
        {{"gem", "CountEpicBox"}, {25, 1}},
        {{"CountEpicBox", "CountNormalBox"}, {2, 1}},
        {{"CountSuperRareBox"}, {1}},
        {{"CountSuperRareBox", "CountEpicBox"}, {1, 1}},
        {{"CountMysticBox"}, {1}},
        {{"CountUniqueBox"}, {1}},
        {{"CountUniqueBox"}, {2}},
    };
    return bundles;
}

// The general float form: 12.5, 5.
std::string General(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    // `to_chars` writes no closing zero, so the string is cut at `end`.
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

void Show(const Ref<GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

void Show(const Ref<Button>& b, bool on) {
    if (b) b->gameObject().SetActive(on);
}

void Write(const Ref<Text>& t, const std::string& s) {
    if (t) t->SetText(s);
}

}  // namespace

void Control_VipSystem::OnCreate() {
    if (Current && Current != this) {
        Log::Info("Control_VipSystem: a VIP system is already running; the one on \"", gameObject().name(),
                  "\" removes itself");
        // The whole object goes, and the return comes before the buttons are wired, so a duplicate
        // never answers a click.
        world().Destroy(gameObject());
        return;
    }
    Current = this;
    // The listeners hold this reference and test it, so a click that comes after the component is
    // gone does nothing.
    const Ref<Control_VipSystem> self(this);
    if (Previous) Previous->onClick.AddListener([self] { if (self) self->Prev_vip(); });
    if (Next_) Next_->onClick.AddListener([self] { if (self) self->Next_vip(); });
    if (ClaimVip) ClaimVip->onClick.AddListener([self] { if (self) self->EarnRewardVip(); });
    if (Ok) Ok->onClick.AddListener([self] { if (self) self->TurnOfNote(); });
    each_main_symbol.clear();
    if (All_main_symbol) {
        Transform& parent = All_main_symbol->transform();
        // A child's index is its level, so the order of the children matters: `ChosenVip` lights
        // child 4 for level 4.
        for (int i = 0; i < parent.childCount(); ++i) each_main_symbol.emplace_back(&parent.GetChild(i)->gameObject());
    }
    countVip = static_cast<int>(each_main_symbol.size());
    watchtoEarnCoins::CheckHasKey("TotalSpin", 1);
    CallLater("UpdateLuckyFreeOnVip", 7.0f, [this] { UpdateLuckyFreeOnVip(); });
}

void Control_VipSystem::OnFirstFrame() {
    if (Current == this) IntroduceVipNoteStart();
}

void Control_VipSystem::OnDestroy() {
    if (Current == this) Current = nullptr;
}

// Gives an index within 0..`kTopLevel` for the benefit tables. A negative level counts as 0 and
// one too high as the top; the stored value itself is not corrected.
int Control_VipSystem::ClaimedIndex() {
    const int vip = Store::GetInt("currentVip");
    if (vip >= 0 && vip <= kTopLevel) return vip;
    // A damaged level must not take every shot's damage away; said once, as shots ask often.
    const int used = vip < 0 ? 0 : kTopLevel;
    if (!warnedLevel_)
        Log::Warning("VIP: stored level ", vip, " is outside 0..", kTopLevel, "; the benefits of level ", used,
                     " apply");
    warnedLevel_ = true;
    return used;
}

// Serves the benefit numbers 1, 2, 3 and 6; the whole-number ones belong to `BenefitInt`. An
// unknown number, or a table too short for the claimed level, returns what the last successful
// lookup left in `benefitFloat`.
float Control_VipSystem::BenefitFloat(int NoBeneFit) {
    const std::vector<float>* table = NoBeneFit == 1   ? &extracoins
                                      : NoBeneFit == 2 ? &extragem
                                      : NoBeneFit == 3 ? &extraBuyLuckyWheel
                                      : NoBeneFit == 6 ? &AtkPower
                                                       : nullptr;
    if (!table) return benefitFloat;
    const int c = ClaimedIndex();
    if (c < static_cast<int>(table->size())) benefitFloat = (*table)[c];
    return benefitFloat;
}

int Control_VipSystem::BenefitInt(int NoBeneFit) {
    const std::vector<int>* table = NoBeneFit == 4   ? &IncreaseSuperPowerTime
                                    : NoBeneFit == 5 ? &receiveTimespin
                                    : NoBeneFit == 7 ? &GetMoreRespawn
                                    : NoBeneFit == 8 ? &InCreaseShieldTime
                                    : NoBeneFit == 9 ? &StarFighterLv2
                                                     : nullptr;
    if (!table) return benefitInt;
    const int c = ClaimedIndex();
    if (c < static_cast<int>(table->size())) benefitInt = (*table)[c];
    return benefitInt;
}

void Control_VipSystem::SetVipOnEnable() {
    const int stored = Store::GetInt("currentVip");
    // Level 0 has no page, so a player who has claimed nothing starts at level 1; with level 4
    // claimed, the panel opens at 4.
    currentVip = stored == 0 ? 1 : stored;
    ChosenVip();
}

void Control_VipSystem::Prev_vip() {
    --currentVip;
    ChosenVip();
}

void Control_VipSystem::Next_vip() {
    ++currentVip;
    ChosenVip();
}

void Control_VipSystem::ChosenVip() {
    if (currentVip < 1 || currentVip > kTopLevel) {
        Log::Warning("VIP panel: there is no level ", currentVip, "; level ", currentVip < 1 ? 1 : kTopLevel,
                     " is shown");
        // The step buttons change the level without a check and rely on this clamp: one step back
        // from level 1 gives 0, which becomes 1 again.
        currentVip = currentVip < 1 ? 1 : kTopLevel;
    }
    const int L = currentVip;
    if (controller && controller->click) controller->click->Play();
    for (int i = 0; i < static_cast<int>(each_main_symbol.size()); ++i) Show(each_main_symbol[i], i == L);
    Show(Previous, L != 1);
    Show(Next_, L != kTopLevel);
    if (Info) Info->transform().SetLocalPosition(Vector3(0, -100, 0));
    // Must come before the updates below: the reward, progress and remaining-points parts use this
    // copy of the points, not the store.
    VipPoint = Store::GetFloat("VipPoint");
    UpdateRewardVip();
    UpdateProgress();
    UpdateInfoTextVip();
    UpdateYourVip();
    UpdateImageRewards();
    IntroduceVipNoteStart();
}

void Control_VipSystem::UpdateRewardVip() {
    const int L = currentVip;
    const bool claimed = Store::HasKey("RewardVip" + std::to_string(L));
    // The range is tested first, so the target table is not read outside it. Points equal to the
    // target are enough. Of the three widgets exactly one is asked to show: claimed, not enough
    // points, or ready to claim.
    const bool short_ = L < 0 || L > kTopLevel || VipPoint < static_cast<float>(TargetVipPoint[L]);
    Show(Claimed, claimed);
    Show(notClaim, !claimed && short_);
    Show(ClaimVip, !claimed && !short_);
}

void Control_VipSystem::UpdateProgress() {
    const int L = currentVip;
    if (L < 1 || L > kTopLevel) return;
    const float target = static_cast<float>(TargetVipPoint[L]);
    // The bar counts from zero, not from the previous level's target: 30 points of 120 fill 0.25.
    // Above the target the bar stays full while the text still gives the real points.
    if (imageProgress) imageProgress->fillAmount = std::min(1.0f, VipPoint / target);
    Write(textProgress, General(VipPoint) + "vp /" + std::to_string(TargetVipPoint[L]) + "vp");
    Write(PreviousVip, "Vip " + std::to_string(L - 1));
    Write(NextVip, "Vip " + std::to_string(L));
}

void Control_VipSystem::UpdateYourVip() {
    const int L = currentVip;
    const PopupPaper* text = language.get();
    if (L >= 1 && L <= kTopLevel && text) {
        const float target = static_cast<float>(TargetVipPoint[L]);
        if (VipPoint >= target)
            Write(YouNeedVp, text->CompletedThisVip);
        else
            Write(YouNeedVp, text->YouNeed + General(target - VipPoint) + text->VpToReachVip + std::to_string(L));
    }
    // From here on the claimed level counts, not the one on show; child 0 of the small symbols
    // stands for level 0.
    const int c = ClaimedIndex();
    if (text) Write(YourVip, text->yourVip + std::to_string(c));
    if (SymbolSmaill) {
        Transform& small = SymbolSmaill->transform();
        for (int i = 0; i < small.childCount(); ++i) small.GetChild(i)->gameObject().SetActive(i == c);
    }
}

void Control_VipSystem::UpdateInfoTextVip() {
    if (language && currentVip >= 0 && currentVip < static_cast<int>(language->VipInFo.size()))
        Write(Info, language->VipInFo[currentVip]);
}

void Control_VipSystem::UpdateImageRewards() {
    SetImage();
    // All slots are hidden first because bundles differ in length: going from level 3 with three
    // rewards to level 4 with two would otherwise leave the third standing.
    for (auto& t : Image_Text_Reward)
        if (t) t->gameObject().SetActive(false);
    FormEarnGift* popup = controller ? controller->formEarnGift.get() : nullptr;
    for (size_t i = 0; i < NameReward.size() && i < Image_Text_Reward.size(); ++i) {
        Text* t = Image_Text_Reward[i].get();
        if (!t) continue;
        t->gameObject().SetActive(true);
        t->SetText(std::to_string(CountReward[i]));
        if (t->transform().childCount() > 0)
            if (auto* icon = t->transform().GetChild(0)->gameObject().GetComponent<Image>())
                icon->sprite = popup ? popup->SetAnh(NameReward[i]) : std::string();
    }
}

void Control_VipSystem::SetImage() {
    // A level out of range keeps the previous bundle in `NameReward` and `CountReward`.
    if (currentVip < 1 || currentVip > kTopLevel) return;
    const Bundle& b = Bundles()[currentVip - 1];
    NameReward = b.keys;
    CountReward = b.amounts;
}

void Control_VipSystem::EarnRewardVip() {
    const int c = Store::GetInt("currentVip");
    if (c >= kTopLevel) return;
    const int L = currentVip;
    // Levels are claimed one by one. With level 2 claimed only level 3 passes; trying level 5
    // opens the note, which names level 4 as the one needed first.
    if (L != c + 1) {
        Show(TuorialEarnVip, true);
        if (language) Write(infoBackVip, language->YouHaveToBeVip + std::to_string(L - 1) + language->First);
        return;
    }
    // The button may be stale: the claim itself checks the points and the bundle.
    const std::string rewardKey = "RewardVip" + std::to_string(L);
    if (Store::GetFloat("VipPoint") < static_cast<float>(TargetVipPoint[L]) || Store::HasKey(rewardKey)) {
        Log::Warning("VIP: level ", L, " cannot be claimed now (points ", General(Store::GetFloat("VipPoint")),
                     " of ", TargetVipPoint[L], Store::HasKey(rewardKey) ? ", already claimed" : "", ")");
        // The points are read afresh, so the redrawn buttons match the store and not the stale
        // copy that let the click through.
        VipPoint = Store::GetFloat("VipPoint");
        UpdateRewardVip();
        return;
    }
    // Level, bundle and spins are written in this one call, so the engine commits them together.
    Earn_gift::Earn("currentVip", 1);
    Store::SetInt(rewardKey, 1);
    SetImage();
    for (size_t i = 0; i < NameReward.size(); ++i) Earn_gift::Earn(NameReward[i], CountReward[i]);
    if (L == 3 || L == 5) {
        // Read after the level has been raised, so the spins are those of the level just claimed,
        // not of the one before.
        const int s = receiveTimespin[ClaimedIndex()];
        benefitInt = s;
        Earn_gift::Earn("TotalSpin", s);
        Earn_gift::Earn("CurrentSpin", 1);
    }
    if (Dorv_Interface::Current && Dorv_Interface::Current->muathanhcong) Dorv_Interface::Current->muathanhcong->Play();
    if (watchtoEarnCoins::Current) watchtoEarnCoins::Current->SetText();
    UpdateRewardVip();
    if (Done_GameController* ctl = controller.get()) {
        ctl->HieuUngNhanTien(NameReward, CountReward);
        if (ctl->formCoinGem) ctl->formCoinGem->UpdateGold();
        if (ctl->formHack) ctl->formHack->UpdateTextHack();
    }
    if (UI && UI->formLuckyBox) UI->formLuckyBox->UpdateLuckyBox();
    UpdateLuckyFreeOnVip();
    UpdateYourVip();
    IntroduceVipNoteStart();
}

void Control_VipSystem::TurnOfNote() {
    Show(TuorialEarnVip, false);
    // Steps back towards the level that can be claimed. With level 2 claimed and 5 on show, this
    // leads to 4, and a claim there opens the note again until level 3 is reached.
    --currentVip;
    ChosenVip();
}

void Control_VipSystem::IntroduceVipPanel(bool isIntroduce) {
    Show(PanelIntroduceVip, isIntroduce);
    Show(NoteVip, isIntroduce);
}

void Control_VipSystem::IntroduceVipNoteStart() {
    const float points = Store::GetFloat("VipPoint");
    const int c = Store::GetInt("currentVip");
    int r = 0;
    // There is no early exit, so `r` ends as the highest level whose target is reached. If that is
    // 4 and level 2 is claimed, the note shows; once 4 is claimed, it goes. With no target
    // reached, `r` stays 0 and the note is hidden.
    for (int i = 1; i <= kTopLevel; ++i)
        if (points >= static_cast<float>(TargetVipPoint[i])) r = i;
    Show(NoteVip, r >= 1 && r != c);
}

void Control_VipSystem::UpdateLuckyFreeOnVip() {
    const int total = Store::GetInt("TotalSpin");
    const PopupPaper* text = language.get();
    // Only totals of 2 and 3 have a text of their own; with another total the notice is hidden.
    if (total == 2 || total == 3) {
        Show(FreeVipLuckyWheel, true);
        if (text) Write(Text_FreeVipLuckyWheel, total == 2 ? text->AddFreeTurnLuckyWheel1 : text->AddFreeTurnLuckyWheel2);
    } else {
        Show(FreeVipLuckyWheel, false);
    }
}
