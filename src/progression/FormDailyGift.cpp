/*
 * Keeps a daily gift calendar in three Store keys: begindaily holds the date last counted,
 * countday the zero-based day of the cycle, and received_daily_gift becomes 1 once that day is
 * paid. Set_gold_daily compares dates and, on a later one, has NewDay move countday and run the
 * daily reset, which puts received_daily_gift back to 0. A claim goes from BeforeDisableDaily,
 * directly or through the popup buttons, to Disable_Daily, which checks and marks the day, then to
 * Congtien_congitem, which credits it. CheckReceivedDailyGift redraws from those keys, so it has
 * to follow each change to them.
 */
#include "progression/FormDailyGift.h"

#include <charconv>

#include "battle/Done_GameController.h"
#include "foundation/Earn_gift.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/store/DateTime.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "progression/FormDailyTask.h"
#include "progression/FormLuckyBox.h"
#include "progression/SetImageToDailyGIFT.h"
#include "progression/watchtoEarnCoins.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/UIcontroler.h"
#include "services/Dorv_Interface.h"

using namespace platform;

namespace {

// A null object or an index out of range gives null, so calls can be chained without a check
// between them, as CollectMarkers does with a missing slot.
GameObject* ChildAt(GameObject* o, int i) {
    if (!o || i < 0 || i >= o->transform().childCount()) return nullptr;
    return &o->transform().GetChild(i)->gameObject();
}

void SetShown(const Ref<GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

// The whole text has to be one integer: "12" reads, while "12a", " 12", "+12", an empty text and a
// value too large for int are refused. A negative number passes here and is turned down by
// DayRewards. On "12a" `out` is already written, so only the result tells whether it may be used.
bool ReadAmount(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && !text.empty();
}

Done_GameController* ControllerOf(const Ref<Done_GameController>& c) {
    return c ? c.get() : Done_GameController::Current;
}

}  // namespace

// Zero-based, while the log and the analytics call count from 1. A stored value out of range falls
// back to 0 for this read; the store itself is not corrected.
int FormDailyGift::Day() const {
    const int day = Store::GetInt("countday");
    if (day < 0 || day >= kDays) {
        Log::Error("Daily gift: the stored day \"countday\" ", day, " is outside 0..", kDays - 1, "; day 1 is used");
        return 0;
    }
    return day;
}

// Both lists end up exactly kDays long whatever the scene holds; a missing slot or child leaves a
// null entry that SetShown skips.
void FormDailyGift::CollectMarkers() {
    image_red.assign(kDays, Ref<GameObject>());
    image_dark.assign(kDays, Ref<GameObject>());
    for (int i = 0; i < kDays; ++i) {
        GameObject* slot = ChildAt(AllDay.get(), i);
        image_red[i] = ChildAt(slot, 0);
        image_dark[i] = ChildAt(slot, 3);
    }
}

// The order matters: countday has to be stored before the redraw reads it, and ResetDailyTask has
// to clear received_daily_gift before CheckReceivedDailyGift decides whether to offer the claim
// button. On the very first day the cycle starts at index 0 and countday is not written.
void FormDailyGift::NewDay(const std::string& today, bool first) {
    Store::SetString("begindaily", today);
    int day = 0;
    if (!first) {
        day = Day() + 1;
        // After index 27 the cycle begins again at 0.
        if (day >= kDays) day = 0;
        Store::SetInt("countday", day);
    }
    Open();
    if (Done_GameController* c = ControllerOf(controller)) c->PlaySound(c->dailyGiftxuathien);
    Nhapnhay(day);
    UIcontroler* ui = uIcontroler ? uIcontroler.get() : nullptr;
    if (ui && ui->formDailyTask) ui->formDailyTask->ResetDailyTask();
    CheckReceivedDailyGift();
    if (first) Log::Debug("SET_____");
}

void FormDailyGift::Set_gold_daily() {
    CollectMarkers();
    if (Store::GetInt("level_name") > levelReview) {
        // Cutting the time of day off makes the comparison below one of calendar dates, so 23:59
        // and 00:01 count as two days.
        const DateTime now = watchtoEarnCoins::RewardNow().date();
        const std::string today = now.ToDateText();
        if (!Store::HasKey("begindaily")) {
            NewDay(today, true);
        } else {
            const std::string stored = Store::GetString("begindaily");
            const std::optional<DateTime> last = DateTime::ParseText(stored);
            if (!last) {
                Log::Error("Daily gift: the stored day \"begindaily\" holds \"", stored,
                           "\", which is no date; today counts as a new day");
                NewDay(today, false);
            } else if (now > last->date()) {
                // A new date moves the calendar by one step however long the gap was: with
                // countday at 4 and a stored date three days old, the player gets index 5, not 7.
                NewDay(today, false);
            } else {
                // The same day, or the clock was set back: nothing opens, resets or pays.
                if (now < last->date()) Log::Info("Daily gift: the clock reads ", today, ", before the stored day ", stored);
                CheckReceivedDailyGift();
                return;
            }
        }
    }
    // Also reached while level_name has not passed levelReview; the claim button and its note are
    // then hidden.
    CheckReceivedDailyGift();
}

void FormDailyGift::CheckReceivedDailyGift() {
    const bool past = Store::GetInt("level_name") > levelReview;
    if (Store::GetInt("received_daily_gift") == 0 && past) {
        SetShown(claimDailyGift, true);
        SetShown(closeDailyGift, false);
        SetShown(noteDailyGift, true);
        Nhapnhay(Day());
        return;
    }
    SetShown(claimDailyGift, false);
    SetShown(closeDailyGift, true);
    SetShown(noteDailyGift, false);
    if (past) {
        const int day = Day();
        // ShowReceived marks the indices below its argument, so today has to be included by adding
        // one: with day 4 claimed, 5 is passed and 0..4 are marked. After the last day 0 is
        // passed, which clears the board for the next cycle.
        ShowReceived(day == kDays - 1 ? 0 : day + 1);
    }
}

// Marks the days before `a` as taken and lets the red marker of `a` blink: it is switched on here
// and OnFrame toggles it for as long as isRepeat holds.
void FormDailyGift::Nhapnhay(int a) {
    if (barDailyGift) barDailyGift->SetValue(1.0f);
    for (int i = 0; i < static_cast<int>(image_red.size()); ++i) {
        SetShown(image_red[i], i < a);
        if (i < static_cast<int>(image_dark.size())) SetShown(image_dark[i], i < a);
    }
    if (a >= 0 && a < static_cast<int>(image_red.size())) SetShown(image_red[a], true);
    isRepeat = true;
}

void FormDailyGift::ShowReceived(int a) {
    for (int i = 0; i < static_cast<int>(image_red.size()); ++i) {
        SetShown(image_red[i], i < a);
        if (i < static_cast<int>(image_dark.size())) SetShown(image_dark[i], i < a);
    }
}

void FormDailyGift::OnFrame() {
    if (!isRepeat) return;
    updateTimeRepeat += Time::deltaTime();
    if (updateTimeRepeat <= 0.2f) return;
    updateTimeRepeat = 0.0f;
    // Read directly instead of through Day(), which would log an error at every blink if the
    // stored value were out of range.
    const int day = Store::GetInt("countday");
    if (day >= 0 && day < static_cast<int>(image_red.size()) && image_red[day])
        image_red[day]->SetActive(!image_red[day]->activeSelf());
}

// All or nothing: one amount that does not read refuses the whole day. The lists can already hold
// the first reward when false is returned, so callers must not use them then. An empty key means
// that the slot is not used, and the lists close up over it.
bool FormDailyGift::DayRewards(int a, std::vector<std::string>& keys, std::vector<int>& amounts) const {
    keys.clear();
    amounts.clear();
    const ThongSoMoiNgay* record = ImageDailyGift ? ImageDailyGift->Record(a) : nullptr;
    if (!record) {
        Log::Error("Daily gift: no record for day ", a + 1);
        return false;
    }
    const std::pair<const std::string*, const std::string*> rewards[] = {{&record->loaianh1, &record->soluong1},
                                                                          {&record->loaianh2, &record->soluong2}};
    for (const auto& [key, count] : rewards) {
        if (key->empty()) continue;
        int amount = 0;
        if (!ReadAmount(*count, amount) || amount <= 0) {
            Log::Error("Daily gift: day ", a + 1, " gives \"", *key, "\" the amount \"", *count, "\", which is no count");
            return false;
        }
        keys.push_back(*key);
        amounts.push_back(amount);
    }
    if (keys.empty()) {
        Log::Error("Daily gift: day ", a + 1, " has no reward");
        return false;
    }
    return true;
}

// Day index 0 is paid at once. For the other days this only fills and opens the popup; nothing is
// credited or marked until DisableX1 or DisableX2 runs.
void FormDailyGift::BeforeDisableDaily() {
    if (Store::GetInt("received_daily_gift") == 1) {
        Log::Info("Daily gift: today's gift was taken already");
        CheckReceivedDailyGift();
        return;
    }
    Done_GameController* c = ControllerOf(controller);
    const int a = Day();
    if (a == 0) {
        Disable_Daily(false);
        SetShown(PopUpX2DailyGift, false);
        SetShown(claimDailyGift, false);
        if (c) c->PlaySound(c->dailyTaskthanhcong);
        return;
    }
    std::vector<std::string> keys;
    std::vector<int> amounts;
    if (!DayRewards(a, keys, amounts)) return;
    // Record(a) can be dereferenced because DayRewards has just returned true, which it does not
    // do for a missing record.
    const ThongSoMoiNgay& record = *ImageDailyGift->Record(a);
    const std::string* slotKeys[2] = {&record.loaianh1, &record.loaianh2};
    for (int j = 0; j < 2; ++j) {
        // The slot's parent is what gets switched, so the slot's own active flag, which
        // Congtien_congitem tests later, stays as it was.
        GameObject* slot = Child[j].get();
        GameObject* container = slot && slot->transform().parent() ? &slot->transform().parent()->gameObject() : nullptr;
        // Every reward the claim credits is shown, boxes included.
        const bool shown = !slotKeys[j]->empty();
        if (container) container->SetActive(shown);
        if (!shown || !slot) continue;
        const auto& icons = j == 0 ? ImageDailyGift->image1 : ImageDailyGift->image2;
        const auto& texts = j == 0 ? ImageDailyGift->text1 : ImageDailyGift->text2;
        if (Image* icon = ChildAt(slot, 0) ? ChildAt(slot, 0)->GetComponent<Image>() : nullptr) {
            if (a < static_cast<int>(icons.size()) && icons[a]) {
                icon->sprite = icons[a]->sprite;
                icon->SetNativeSize();
                // The scale comes from the calendar icon, not from the popup icon, so opening the
                // popup again does not double it twice: 0.5 gives 1.0 each time.
                const Vector3 s = icons[a]->transform().localScale();
                icon->transform().SetLocalScale(Vector3(s.x * 2.0f, s.y * 2.0f, s.z * 2.0f));
            }
        }
        if (Text* t = ChildAt(slot, 1) ? ChildAt(slot, 1)->GetComponent<Text>() : nullptr)
            if (a < static_cast<int>(texts.size()) && texts[a]) t->SetText(texts[a]->text());
    }
    SetShown(PopUpX2DailyGift, true);
    SetShown(claimDailyGift, false);
    if (c) c->PlaySound(c->dailyTaskthanhcong);
}

// The popup closes whether or not Disable_Daily paid.
void FormDailyGift::DisableX1() {
    Disable_Daily(false);
    SetShown(PopUpX2DailyGift, false);
}

void FormDailyGift::DisableX2() {
    Disable_Daily(true);
    SetShown(PopUpX2DailyGift, false);
}

void FormDailyGift::Disable_Daily(bool isX2) {
    if (Store::GetInt("level_name") <= levelReview) {
        Log::Info("Daily gift: no gift is offered before the first campaign level is won; nothing paid");
        return;
    }
    // Stops a second payment on the same day, for instance when the doubled claim arrives after
    // the single one.
    if (Store::GetInt("received_daily_gift") == 1) {
        Log::Info("Daily gift: today's gift was taken already; nothing paid");
        CheckReceivedDailyGift();
        return;
    }
    const int a = Day();
    std::vector<std::string> keys;
    std::vector<int> amounts;
    // A record that does not read pays nothing and leaves the gift open.
    if (!DayRewards(a, keys, amounts)) return;
    // Marked before the credit, so a call that comes back here while the rewards are handed out
    // already stops at the check above.
    Store::SetInt("received_daily_gift", 1);
    Congtien_congitem(a, isX2);
    // Has to end before the redraw below, or OnFrame would go on toggling the marker that
    // ShowReceived leaves lit.
    isRepeat = false;
    if (Dorv_Interface::Current) Dorv_Interface::Current->LogDailyGift(a + 1);
    StartRoutine(turn());
    CheckReceivedDailyGift();
}

void FormDailyGift::Congtien_congitem(int a, bool isX2) {
    const int m = isX2 ? 2 : 1;
    std::vector<std::string> keys;
    std::vector<int> amounts;
    if (!DayRewards(a, keys, amounts)) return;
    const ThongSoMoiNgay& record = *ImageDailyGift->Record(a);
    std::vector<std::string> creditKeys;
    std::vector<int> creditAmounts;
    const std::string* recordKeys[2] = {&record.loaianh1, &record.loaianh2};
    size_t next = 0;
    for (int j = 0; j < 2; ++j) {
        if (recordKeys[j]->empty()) continue;
        // `keys` has no entry for an empty record key, so the position is counted separately: with
        // only loaianh2 filled, j is 1 but the entry is 0. It advances before the slot test, so a
        // skipped slot does not shift the reward after it.
        const size_t entry = next++;
        // activeSelf looks at the slot's own flag, so a hidden popup around it does not hold back
        // the payment.
        if (Child[j] && !Child[j]->activeSelf()) continue;
        creditKeys.push_back(keys[entry]);
        creditAmounts.push_back(amounts[entry] * m);
    }
    if (creditKeys.empty()) return;
    kk = creditKeys;
    countGift = creditAmounts;
    // Credited first, so the effect and the gold and lucky box refreshes below run after the
    // balances have changed.
    for (size_t i = 0; i < kk.size(); ++i) Earn_gift::Earn(kk[i], countGift[i]);
    Done_GameController* c = ControllerOf(controller);
    if (c) {
        c->HieuUngNhanTien(kk, countGift);
        if (c->formCoinGem) c->formCoinGem->UpdateGold();
    }
    if (uIcontroler && uIcontroler->formLuckyBox) uIcontroler->formLuckyBox->UpdateLuckyBox();
}

Routine FormDailyGift::turn() {
    if (Done_GameController* c = ControllerOf(controller)) {
        c->PlaySound(c->GemBossEndLess);
        c->PlaySound(c->coins);
    }
    // A blink that Nhapnhay starts again during these two seconds is ended by the line that
    // follows.
    co_await Seconds(2.0f);
    isRepeat = false;
}
