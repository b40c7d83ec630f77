/*
 * Runs the home screen from row objects gathered once at creation. OnCreate collects the children
 * of All and All2 and the marker object inside each; Open refreshes the quests on those rows, and
 * a routine started on the first frame later reads the markers to set the red dot. The counts and
 * lists filled in OnCreate are shared by both, so it has to run before them.
 */
#include "screens/FormMenuHome.h"

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/store/Store.h"
#include "progression/Controller_Each_Quest.h"
#include "progression/FormDailyGift.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/FormCampaign.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace {

// Null in gives null out, so calls can be nested to walk down several levels, and a missing child
// at any level ends as null. Only the upper bound is checked; the index must not be negative.
GameObject* ChildOf(GameObject* o, int i) {
    if (!o || i >= o->transform().childCount()) return nullptr;
    return &o->transform().GetChild(i)->gameObject();
}

bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }

void RefreshRow(const Ref<GameObject>& row) {
    if (!row) return;
    if (auto* quest = row->GetComponent<Controller_Each_Quest>()) quest->SetProgress();
}

}  // namespace

void FormMenuHome::OnCreate() {
    FormBase::OnCreate();
    k = All ? All->transform().childCount() : 0;
    k2 = All2 ? All2->transform().childCount() : 0;
    // The lists grow but never shrink here. With 12 children a list of 50 stays at 50, so k and
    // k2, not the sizes, tell how many entries are real rows.
    if (static_cast<int>(type.size()) < k) type.resize(k);
    if (static_cast<int>(type2.size()) < k2) type2.resize(k2);
    for (int i = 0; i < k; ++i) type[i] = ChildOf(All.get(), i);
    for (int i = 0; i < k2; ++i) type2[i] = ChildOf(All2.get(), i);
    a = k;
    Get1.assign(a, Ref<GameObject>());
    // The marker is the first child of the row's second child; a row built otherwise leaves a null
    // entry, which Shown counts as not shown.
    for (int i = 0; i < a; ++i) Get1[i] = ChildOf(ChildOf(type[i].get(), 1), 0);
    b = k2;
    Get2.assign(b, Ref<GameObject>());
    Get3.assign(b, Ref<GameObject>());
    for (int i = 0; i < b; ++i) {
        Get2[i] = ChildOf(ChildOf(type2[i].get(), 1), 0);
        // Keeps the row itself beside its marker, because RedDot counts a marker from this group
        // only when its row is switched on too.
        Get3[i] = type2[i];
    }
}

void FormMenuHome::OnFirstFrame() {
    if (gameObject().activeInHierarchy()) StartRoutine(RedDot(3.0f));
}

void FormMenuHome::OnDeactivate() { Log::Debug("DisAble Menu Home"); }

Routine FormMenuHome::RedDot(float wait) {
    co_await Seconds(wait);
    // The screen may have been hidden during the wait, so this is checked again before the dot is
    // touched.
    if (!gameObject().activeInHierarchy()) co_return;
    // With no rows in a group its flag keeps the earlier value; otherwise it is cleared first and
    // the search stops at the first marker shown.
    if (a > 0) {
        Check1_achie = false;
        for (int i = 0; i < a && i < static_cast<int>(Get1.size()); ++i)
            if (Shown(Get1[i])) {
                Check1_achie = true;
                break;
            }
    }
    if (b > 0) {
        Check2_daily = false;
        for (int i = 0; i < b && i < static_cast<int>(Get2.size()); ++i)
            if (Shown(Get2[i]) && Shown(Get3[i])) {
                Check2_daily = true;
                break;
            }
    }
    if (chamdo) chamdo->SetActive(Check1_achie || Check2_daily);
}

void FormMenuHome::Open() {
    FormBase::Open();
    const int level = Store::GetInt("level_name");
    // The threshold itself is already open: with a stored threshold of 5, level 4 shows Lock and
    // level 5 shows UnLock.
    if (DailyRaidBoss) DailyRaidBoss->sprite = level < Store::GetInt("LvShowDailyChallenger") ? Lock : UnLock;
    if (note) {
        // One empty timer text is enough to show the note; a timer that is not set does not count
        // as empty.
        const bool empty = (Time1 && Time1->text().empty()) || (Time2 && Time2->text().empty());
        note->SetActive(empty);
    }
    for (int i = 0; i < k && i < static_cast<int>(type.size()); ++i) RefreshRow(type[i]);
    for (int i = 0; i < k2 && i < static_cast<int>(type2.size()); ++i) RefreshRow(type2[i]);
    // isShow is set before the holder is looked up, so this is tried once per form object even if
    // no holder is found.
    if (!isShow && level > 0 && Store::HasKey("TutorialNextLevel")) {
        isShow = true;
        watchtoEarnCoins* holder = watchtoEarnCoins_ ? watchtoEarnCoins_.get() : watchtoEarnCoins::Current;
        if (holder) holder->ShowVerSionUpdate();
    }
}

void FormMenuHome::AutoSelect() {
    if (!controller) controller = Done_GameController::Current;
    if (controller && controller->formCampaign) controller->formCampaign->Open();
    // Comes last because it switches off the parent, and this screen with it.
    if (Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
}

void FormMenuHome::BackToshowDailyGift2() {
    // The callback holds its own copy of the reference instead of this, so it reads no member of
    // the form when it runs later.
    Ref<UIcontroler> ui = UIcontrol;
    CallLater("Show", 0.1f, [ui] {
        if (Store::HasKey("BackToshowDailyGift2")) return;
        // The key is written before the other conditions are tested, so the daily gift gets a
        // single chance even when they fail.
        Store::SetInt("BackToshowDailyGift2", 1);
        if (Store::GetInt("level_name") > 0 && !Store::HasKey("begindaily") && ui && ui->formDailyGift)
            ui->formDailyGift->Set_gold_daily();
    });
}

void FormMenuHome::Begin() {}
