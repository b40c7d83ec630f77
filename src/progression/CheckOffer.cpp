/*
 * Chooses and shows offer popups after defeats and donation popups after victories. Both checks
 * wait a frame before reading their counters from the store, which also remembers the offers
 * already shown and the donation reached. A new popup is chosen only while none is showing, and
 * Show notes whether it opened at a level's end, so that OnFrame can hide it once that state is
 * over.
 */
#include "progression/CheckOffer.h"

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/Store.h"

using namespace platform;

namespace {

bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }

}  // namespace

std::string CheckOffer::ShownKey(int i) { return "ShowOffer" + std::to_string(i); }

int CheckOffer::CurrentDonate() {
    const int n = Store::GetInt("currentDonate");
    // The result is used as an index into donates, so a negative stored number must not get
    // through.
    if (n < 0) {
        Log::Warning("Offers: \"currentDonate\" holds ", n, "; it reads as 0");
        return 0;
    }
    return n;
}

Done_GameController* CheckOffer::Controller() const {
    // The assigned controller takes precedence over the global one; the result can still be null.
    return controller ? controller.get() : Done_GameController::Current;
}

bool CheckOffer::AnyShown() const {
    for (const Offer& o : offers)
        if (Shown(o.popup)) return true;
    for (const auto& d : donates)
        if (Shown(d)) return true;
    return false;
}

void CheckOffer::Show(GameObject& popup) {
    popup.SetActive(true);
    const Done_GameController* c = Controller();
    shownAtEnd_ = c && c->state_Idle_Win_Lost != 0;
}

void CheckOffer::OnFrame() {
    // Popups opened outside a level's end leave the flag false and are not closed here.
    if (!shownAtEnd_) return;
    const Done_GameController* c = Controller();
    if (c && c->state_Idle_Win_Lost != 0) return;
    shownAtEnd_ = false;
    for (const Offer& o : offers)
        if (o.popup) o.popup->SetActive(false);
    for (const auto& d : donates)
        if (d) d->SetActive(false);
}

void CheckOffer::TrungGian1() {
    ++defeatChecks;
    // The defeat counts itself in "countDie" within this frame; the check reads it after.
    StartRoutine(DefeatNextFrame());
}

void CheckOffer::CallDonate() {
    ++victoryChecks;
    StartRoutine(VictoryNextFrame());
}

Routine CheckOffer::DefeatNextFrame() {
    co_await NextFrame();
    ShowOffer();
}

Routine CheckOffer::VictoryNextFrame() {
    co_await NextFrame();
    const int counted = Store::GetInt("CountVictoryDonate");
    // Also keeps the remainder below from dividing by zero.
    if (everyVictoryDonate < 1) {
        Log::Warning("Offers: a donation every ", everyVictoryDonate, " victories is no pace; none is offered");
        co_return;
    }
    // With a pace of 3, counts 3 and 6 show a donation; 0 does not, although its remainder is 0
    // too.
    if (counted > 0 && counted % everyVictoryDonate == 0) ShowDonate();
}

// An offer not shown before comes first, in list order; only when none is left may an old one
// repeat. With thresholds 3 and 6 and 7 defeats, the first call shows offer 0, the second offer 1,
// and later ones draw between the two by chance.
void CheckOffer::ShowOffer() {
    if (AnyShown()) return;
    const int died = Store::GetInt("countDie");
    std::vector<int> passed;
    for (int i = 0; i < static_cast<int>(offers.size()); ++i) {
        const Offer& o = offers[static_cast<size_t>(i)];
        if (!o.popup || died < o.countDie) continue;
        if (!Store::HasKey(ShownKey(i))) {
            Store::SetInt(ShownKey(i), 1);
            Show(*o.popup);
            return;
        }
        passed.push_back(i);
    }
    if (passed.empty() || chanceRepeat <= 0.0f) return;
    // A chance of 1 or more skips the roll and repeats every time.
    if (chanceRepeat < 1.0f && Random::value() >= chanceRepeat) return;
    const int pick = passed[static_cast<size_t>(Random::Range(0, static_cast<int>(passed.size())))];
    Show(*offers[static_cast<size_t>(pick)].popup);
}

void CheckOffer::ShowDonate() {
    const int current = CurrentDonate();
    // An index at the end of the list means every donation has been taken.
    if (current >= static_cast<int>(donates.size()) || AnyShown()) return;
    const Ref<GameObject>& popup = donates[static_cast<size_t>(current)];
    if (!popup) {
        Log::Warning("Offers: donation popup ", current, " is missing");
        return;
    }
    Show(*popup);
    // Stored so that the button remains available in later sessions.
    Store::SetInt("ShowBtnDonate", 1);
    ShowBtnDonate_Menu();
}

void CheckOffer::ShowBtnDonate_Menu() {
    ++donateButtonChecks;
    if (!btnDonate) return;
    // Only the key's presence counts, not its value. The button goes once the last donation is
    // taken.
    btnDonate->SetActive(Store::HasKey("ShowBtnDonate") && CurrentDonate() < static_cast<int>(donates.size()));
}

void CheckOffer::OpenDonate() {
    const int current = CurrentDonate();
    if (current >= static_cast<int>(donates.size()) || AnyShown()) return;
    if (const Ref<GameObject>& popup = donates[static_cast<size_t>(current)]) Show(*popup);
}

void CheckOffer::TakeDonate() {
    // Only this step moves on to the next donation; showing or dismissing one leaves the index
    // alone, so the same popup comes back.
    const int current = CurrentDonate();
    // A stale popup past the last one takes nothing more.
    if (current < static_cast<int>(donates.size())) Store::SetInt("currentDonate", current + 1);
    ShowBtnDonate_Menu();
}

bool CheckOffer::Dismiss(GameObject& popup) {
    const Done_GameController* c = Controller();
    // The end of a level swallows touches until its result screen lets go.
    if (c && Shown(c->RayCastTarget_NoColor)) return false;
    popup.SetActive(false);
    return true;
}

// Goes home only if the popup really closed and the level has ended; a refused dismissal changes
// nothing and returns false.
bool CheckOffer::Leave(GameObject& popup) {
    if (!Dismiss(popup)) return false;
    Done_GameController* c = Controller();
    if (c && c->state_Idle_Win_Lost != 0) c->HomeBtn();
    return true;
}
