/*
 * Restores two toggles from the developer switches, stores them when they change, and turns typed
 * text into an index that stays in range. Both change handlers store their key before calling
 * UpdateStatus.
 */
#include "devtools/FormHackDailyChallenger.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "battle/DeveloperSwitch.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"

using namespace platform;

namespace {

// A typed whole number kept within [0, count); anything else is logged and read as 0.
int TypedIndex(const Ref<InputField>& field, int count, const char* what) {
    const std::string text = field ? field->text() : std::string();
    // The wide type lets a number too big for an int still be clamped to the top; one too big even
    // for long long fails to parse and gives 0.
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    // A missing or empty field also ends here, since from_chars finds no digits.
    if (error != std::errc() || last != end) {
        Log::Warning("Developer daily panel: the ", what, " \"", text, "\" is not a whole number; 0 is used");
        return 0;
    }
    // A count of 0 or less is treated as 1, so the upper bound never drops below 0. With a count
    // of 5, typing 9 gives 4 and -2 gives 0.
    const long long top = std::max(count, 1) - 1;
    if (value < 0 || value > top) {
        Log::Warning("Developer daily panel: the ", what, " ", value, " is outside 0..", top, "; it is kept within");
        value = std::clamp<long long>(value, 0, top);
    }
    return static_cast<int>(value);
}

}  // namespace

int FormHackDailyChallenger::TypedBoss(int bosses) const { return TypedIndex(ID_Boss, bosses, "boss number"); }

int FormHackDailyChallenger::TypedDifficulty(int difficulties) const {
    return TypedIndex(difficult, difficulties, "boss difficulty");
}

void FormHackDailyChallenger::OnCreate() {
    FormBase::OnCreate();
    UpdateStatus();
}

void FormHackDailyChallenger::Open() { FormBase::Open(); }

void FormHackDailyChallenger::UpdateStatus() {
    // Set without notifying, so restoring the toggle does not trigger its change handling.
    if (HackChosenBoss && DeveloperSwitch::GetInt("HackChosenBoss") == 1) HackChosenBoss->SetIsOnWithoutNotify(true);
    if (HackPlayChallenger && DeveloperSwitch::GetInt("HackPlayChallenger") == 1)
        HackPlayChallenger->SetIsOnWithoutNotify(true);
}

void FormHackDailyChallenger::ValueChangeHackChosenBoss() {
    Store::SetInt("HackChosenBoss", HackChosenBoss && HackChosenBoss->isOn() ? 1 : 0);
    UpdateStatus();
}

void FormHackDailyChallenger::ValueChangeHackPlayChallenger() {
    Store::SetInt("HackPlayChallenger", HackPlayChallenger && HackPlayChallenger->isOn() ? 1 : 0);
    UpdateStatus();
}
