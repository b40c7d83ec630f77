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
    // Whole steps per frame, so that even a large bonus is counted up in about a second.
    const int frames = 60;
    const int steps = step > 0 ? ((score_end - score_begin) / step + frames - 1) / frames : 0;
    const int stride = step * (steps > 1 ? steps : 1);
    for (int shown = score_begin;; shown += stride) {
        if (shown >= score_end) shown = score_end;
        if (bonus_victory) bonus_victory->SetText(std::to_string(shown));
        if (shown == score_end) co_return;
        co_await platform::NextFrame();
    }
}

// The stored high score is not shown on this screen.
void FormWinCampaign::UpateHighScore(const std::string&) {}

void FormWinCampaign::OnRewardAdcallback() {}
