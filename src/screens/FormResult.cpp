/*
 * Fills and clears the four labels of the endless result, skipping any that is not set. Opening it
 * adds one to the stored "Q104".
 */
#include "screens/FormResult.h"

#include "platform/store/Store.h"
#include "platform/ui/NumberFormat.h"

using namespace platform;

namespace {

void Write(const Ref<Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

void FormResult::Open() {
    FormBase::Open();
    Store::SetInt("Q104", Store::GetInt("Q104") + 1);
}

void FormResult::UpdateText(int seconds, int waves, int coins) {
    Write(ResultTime, std::to_string(seconds));
    Write(ResultWave, NumberFormat::Grouped(static_cast<int64_t>(waves)));
    // The best wave comes from the store, not from an argument, so "highscore200" must be up to
    // date before this call.
    Write(ResultHighWave, NumberFormat::Grouped(static_cast<int64_t>(Store::GetInt("highscore200"))));
    Write(ResultCoin, std::to_string(coins));
}

void FormResult::ResetText() {
    for (const Ref<Text>* label : {&ResultWave, &ResultHighWave, &ResultCoin, &ResultTime}) Write(*label, "");
}
