/*
 * Keeps the home screen's red dot up to date and raises its prompts. OnCreate collects the claim
 * markers once from the rows under All1 and All2; after that, Refresh starts a delayed routine
 * that reads them and sets the dot. Each activation also runs the prompt chain, where the daily
 * gift takes precedence over the fighter sale and the donation button. Progress and seen prompts
 * are read from Store.
 */
#include "screens/BaoHieu.h"

#include "platform/core/Transform.h"
#include "platform/store/Store.h"
#include "progression/CheckOffer.h"
#include "progression/FormDailyGift.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace {

// The claim marker of a row: the first child of its second child.
GameObject* MarkerOf(Transform* row) {
    // A row without the expected children gives null, which Shown later counts as nothing to
    // claim.
    if (!row || row->childCount() < 2) return nullptr;
    Transform* group = row->GetChild(1);
    return group->childCount() > 0 ? &group->GetChild(0)->gameObject() : nullptr;
}

// Tests the object's own flag, so a marker counts even while the board around it is closed.
bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }

void OpenDailyGift(const Ref<UIcontroler>& ui) {
    if (ui && ui->formDailyGift) ui->formDailyGift->Set_gold_daily();
}

}  // namespace

void BaoHieu::OnCreate() {
    // The real child counts replace the default sizes; Get2 and Get3 share one index per row.
    a = All1 ? All1->transform().childCount() : 0;
    Get1.assign(static_cast<size_t>(a), Ref<GameObject>());
    for (int i = 0; i < a; ++i) Get1[static_cast<size_t>(i)] = MarkerOf(All1->transform().GetChild(i));
    b = All2 ? All2->transform().childCount() : 0;
    Get2.assign(static_cast<size_t>(b), Ref<GameObject>());
    Get3.assign(static_cast<size_t>(b), Ref<GameObject>());
    for (int i = 0; i < b; ++i) {
        Transform* row = All2->transform().GetChild(i);
        Get2[static_cast<size_t>(i)] = MarkerOf(row);
        Get3[static_cast<size_t>(i)] = &row->gameObject();
    }
}

void BaoHieu::OnActivate() {
    // isShow limits this prompt to one showing per instance of the component.
    if (Store::GetInt("level_name") > 0 && !isShow && Store::HasKey("TutorialNextLevel")) {
        ::watchtoEarnCoins* holder = watchtoEarnCoins ? watchtoEarnCoins.get() : ::watchtoEarnCoins::Current;
        if (holder) holder->ShowVerSionUpdate();
        isShow = true;
    }
    Refresh(0.1f);
    BackToshowDailyGift();
}

// A second, later look catches markers that were set after the first 0.1 s pass.
void BaoHieu::OnFirstFrame() { Refresh(3.0f); }

void BaoHieu::Begin() { Refresh(0.1f); }

void BaoHieu::Refresh(float wait) {
    if (gameObject().activeInHierarchy()) StartRoutine(TrungGian(wait));
}

Routine BaoHieu::TrungGian(float wait) {
    co_await Seconds(wait);
    // Home may have been hidden during the wait, so the state is tested again.
    if (!gameObject().activeInHierarchy()) co_return;
    for (const auto& marker : Get1) {
        if (Shown(marker)) {
            Check1_achie = true;
            break;
        }
        Check1_achie = false;
    }
    // A daily task counts only while its row is on the board.
    for (size_t j = 0; j < Get2.size(); ++j) {
        if (Shown(Get2[j]) && j < Get3.size() && Shown(Get3[j])) {
            Check2_daily = true;
            break;
        }
        Check2_daily = false;
    }
    if (chamdo) chamdo->SetActive(Check1_achie || Check2_daily);
}

void BaoHieu::BackToshowDailyGift() {
    if (Store::GetInt("level_name") <= 0) return;
    // Returning here keeps the sale and the donation button from appearing together with the gift.
    if (!Store::HasKey("begindaily") && Store::HasKey("TutorialUpgradeFighter1_Limit")) {
        OpenDailyGift(UIcontrol);
        return;
    }
    if (gameObject().activeInHierarchy()) StartRoutine(ShowSaleFighter());
    if (check) check->ShowBtnDonate_Menu();
}

Routine BaoHieu::ShowSaleFighter() {
    co_await NextFrame();
    Transform* parent = transform().parent();
    if (parent && parent->gameObject().activeInHierarchy() && ::watchtoEarnCoins::Current)
        ::watchtoEarnCoins::Current->SaleFighter();
}

void BaoHieu::BackToshowDailyGift2() {
    CallLater("Show", 0.1f, [this] { Show(); });
}

void BaoHieu::Show() {
    if (Store::HasKey("BackToshowDailyGift2")) return;
    // Stored before the test: the prompt is tried once in the life of the installation.
    Store::SetInt("BackToshowDailyGift2", 1);
    if (Store::GetInt("level_name") > 0 && !Store::HasKey("begindaily")) OpenDailyGift(UIcontrol);
}
