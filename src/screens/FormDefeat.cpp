/*
 * Fills the campaign defeat screen and ties the world rank overlay to it. Open writes the
 * captions, then opens the overlay and places it at this screen's two anchors, while OnDeactivate
 * closes it again. The Update methods and Add write the figures and can be called separately;
 * labels that are not set are skipped.
 */
#include "screens/FormDefeat.h"

#include "battle/Done_GameController.h"
#include "foundation/PopupPaper.h"
#include "screens/FormWinCampaign.h"
#include "services/FormAchievementGoogle.h"

using namespace platform;

namespace {

void Write(const Ref<Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

FormAchievementGoogle* WorldRank() {
    Done_GameController* c = Done_GameController::Current;
    return c ? c->formAchievementGoogle.get() : nullptr;
}

}  // namespace

FormDefeat::FormDefeat() {
    isDelayClose = true;
    strBack = "default";
}

void FormDefeat::Open() {
    FormBase::Open();
    UpdateDF_();
    if (FormAchievementGoogle* rank = WorldRank()) {
        rank->Open();
        // The overlay places itself once the screen has come up.
        if (btnWorldRank) rank->SetBtnPosition(*btnWorldRank, 1.3f);
        if (TextWordRank) rank->SetPositionText(*TextWordRank, 1.3f);
    }
}

void FormDefeat::OnDeactivate() {
    // Closing the overlay here rather than in a Close override covers every way the screen is
    // deactivated.
    if (FormAchievementGoogle* rank = WorldRank()) rank->Close();
}

void FormDefeat::UpdateDF_() {
    // Without a language object all three captions keep their text, even the high score one, which
    // does not come from it.
    if (!language) return;
    Write(DF_Score_Title, language->YourScore);
    Write(DF_High_Score_Title, "High Score:");
    Write(DF_Coin_title, language->YourReward);
}

void FormDefeat::UpdateText(int score) { Write(_endScoreText, std::to_string(score)); }
void FormDefeat::UpdateHighScore(int score) { Write(txtHighScore, std::to_string(score)); }
void FormDefeat::UpdateTotalTime(int time) { Write(txtTotalTime, std::to_string(time)); }
void FormDefeat::Updatetotal_defeat(const std::string& text) { Write(total_defeat, text); }

void FormDefeat::Add(int begin, int end, int step) {
    // The label is passed to the shared counting routine, so the count shows in txtTotalTime, the
    // same label UpdateTotalTime writes.
    StartRoutine(FormWinCampaign::IEIncScore(begin, end, txtTotalTime, step));
}
