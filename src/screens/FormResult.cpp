#include "screens/FormResult.h"

#include "foundation/Earn_gift.h"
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
    Earn_gift::Earn("Q104", 1);
}

void FormResult::UpdateText(int time_level, int total, int tiencong) {
    Write(txtTime, std::to_string(time_level));
    Write(txtWave, NumberFormat::Grouped(static_cast<int64_t>(total)));
    Write(txtHighWave, NumberFormat::Grouped(static_cast<int64_t>(Store::GetInt("highscore200"))));
    Write(ResultCoin, std::to_string(tiencong));
}

void FormResult::ResetText() {
    for (auto& text : texts)
        if (text) text->SetText("");
}
