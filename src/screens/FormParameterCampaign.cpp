/*
 * Writes battle values into the labels of the in-battle display and forwards the pause button to
 * the pause screen. The update methods go through one helper that skips a missing label, so
 * callers need not know which labels a layout has. Opening and closing both start by hiding the
 * two grids.
 */
#include "screens/FormParameterCampaign.h"

#include <cstdint>

#include "battle/Done_GameController.h"
#include "foundation/PopupPaper.h"
#include "screens/FormPause.h"
#include "platform/ui/NumberFormat.h"

using namespace platform;

namespace {

void Write(const Ref<Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

void FormParameterCampaign::UpdatetxtLevel_title(const std::string& text) { Write(txtLevel_title, text); }

void FormParameterCampaign::UpdatetxtLevel_titleBoss(const std::string& text) {
    Write(txtLevel_titleBoss, text);
}

void FormParameterCampaign::SetModeBoss(const std::string& text) { Write(txtModeBoss, text); }

void FormParameterCampaign::UpdateCombatPower(const std::string& text) { Write(CombatPower, text); }

void FormParameterCampaign::UpdateDifficulty_InGame(const std::string& text) {
    Write(Difficulty_InGame, text);
}

void FormParameterCampaign::UpdatePower(const std::string& text) { Write(txtPower, text); }

void FormParameterCampaign::UpdateTime(const std::string& text) { Write(time, text); }

void FormParameterCampaign::UpdateLife(int lives) { Write(txtLife, std::to_string(lives)); }

void FormParameterCampaign::UpdateScore(int score) {
    // The prefix comes from the language table; without one the number stands alone. The score is
    // grouped, while the coin bonus below is written as plain digits.
    Write(_scoreText, (language ? language->Score : std::string()) + NumberFormat::Grouped(static_cast<int64_t>(score)));
}

void FormParameterCampaign::UpdateCoinBonus(int coins) {
    Write(txtCoinBonus, (language ? language->Bonus_inGame : std::string()) + std::to_string(coins));
}

void FormParameterCampaign::Open() {
    // Both grids start hidden, so whoever opens the display must switch on the one it wants
    // afterwards, not before.
    if (gridCampaign) gridCampaign->SetActive(false);
    if (gridBoss) gridBoss->SetActive(false);
    FormBase::Open();
}

void FormParameterCampaign::Close() {
    if (gridCampaign) gridCampaign->SetActive(false);
    if (gridBoss) gridBoss->SetActive(false);
    FormBase::Close();
}

void FormParameterCampaign::Pause() {
    // Falls back to the global controller, and the press has no effect if there is none or it has
    // no pause form.
    Done_GameController* c = controller ? controller.get() : Done_GameController::Current;
    if (c && c->formPause) c->formPause->Pause();
}
