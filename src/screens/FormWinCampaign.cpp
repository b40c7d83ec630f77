#include "screens/FormWinCampaign.h"

void FormWinCampaign::UpdateTxtCoin(const std::string& text) {
    if (txtCoin) txtCoin->SetText(text);
}

void FormWinCampaign::Updatetotal_victory(const std::string& text) {
    if (txtTotal) txtTotal->SetText(text);
}

void FormWinCampaign::Add(int score_begin, int score_end, int step) { StartRoutine(CountUp(score_begin, score_end, step)); }

platform::Routine FormWinCampaign::CountUp(int score_begin, int score_end, int step) {
    // A step that never reaches the end shows the end at once.
    if (step <= 0) score_begin = score_end;
    for (int shown = score_begin;; shown += step) {
        if (shown >= score_end) shown = score_end;
        if (bonus_victory) bonus_victory->SetText(std::to_string(shown));
        if (shown == score_end) co_return;
        co_await platform::NextFrame();
    }
}

// The stored high score is not shown on this screen.
void FormWinCampaign::UpateHighScore(const std::string&) {}
