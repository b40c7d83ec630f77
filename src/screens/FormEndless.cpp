/*
 * Turns the stored best wave into the state of five reward rows and pays one box when a row is
 * claimed. UpdateHighWave picks a state for each row from the best wave and the row's claimed
 * flag, and the three state methods all draw through SetRow. Both the wave and the flags live in
 * the store, so a claim is written there first and the rows are then redrawn from it.
 */
#include "screens/FormEndless.h"

#include <string>

#include "battle/Done_GameController.h"
#include "platform/math/Color.h"
#include "platform/store/Store.h"

using namespace platform;

FormEndless::FormEndless() {
    isDelayClose = true;
    strBack = "default";
}

int FormEndless::HightestWaveEndless(int wave) {
    // Sixty waves and more count as no milestone, as the stored rows were laid out.
    if (wave < 10 || wave >= 60) return 0;
    // Integer division drops the units, so 37 gives 30 and 59 gives 50.
    return wave / 10 * 10;
}

void FormEndless::UpdateHighWave() {
    const int best = Store::GetInt("highscore200");
    if (HighWave) HighWave->SetText(std::to_string(best));
    const int reached = HightestWaveEndless(best) / 10;
    for (int i = 0; i < kRows; ++i) {
        // A best wave of 37 gives reached = 3: rows 0 to 2 are claimable or already claimed, and
        // rows 3 and 4 stay idle.
        if (i >= reached)
            IDLERewardEndless(i);
        else if (Store::GetInt("EarnLuckyBoxEndLess" + std::to_string(i)) == 1)
            COMPLETERewardEndLess(i);
        else
            OPENRewardEndless(i);
    }
}

void FormEndless::SetRow(int i, bool button, bool panel, bool tick, bool lit) {
    // The list is public and can be resized, so its own size is the bound here, not kRows.
    if (i < 0 || i >= static_cast<int>(newListGroup.size())) return;
    EachRewardsHighestWaveEndLess& row = newListGroup[i];
    if (row.BTN) row.BTN->SetActive(button);
    if (row.PanelNew) row.PanelNew->SetActive(panel);
    if (row.V) row.V->SetActive(tick);
    if (row.arrow) row.arrow->SetColor(lit ? Color(1.0f, 1.0f, 1.0f, 1.0f) : Color(0.5f, 0.5f, 0.5f, 1.0f));
    if (row.Green) row.Green->SetActive(lit);
}

void FormEndless::OPENRewardEndless(int i) { SetRow(i, true, true, false, true); }
void FormEndless::COMPLETERewardEndLess(int i) { SetRow(i, false, true, true, true); }
void FormEndless::IDLERewardEndless(int i) { SetRow(i, false, false, false, false); }

void FormEndless::Complete(int i) {
    Store::SetInt("EarnLuckyBoxEndLess" + std::to_string(i), 1);
    Done_GameController* c = Done_GameController::Current;
    if (i >= 0 && i < kRows) {
        Store::SetInt(kBoxes[i], Store::GetInt(kBoxes[i]) + 1);
        if (c) c->HieuUngNhanTien({kBoxes[i]}, {1});
    }
    if (c) {
        c->PlaySound(c->coins);
        // Must follow the write of the flag, since the redraw reads it to choose between claimable
        // and claimed.
        if (c->formEndless) c->formEndless->UpdateHighWave();
    }
}

void FormEndless::Play() {
    // The pre-level shop comes up in its place; its back button brings this screen again.
    FormBase::Close();
    if (Done_GameController* c = Done_GameController::Current) c->luachontenman(kLevelCode);
}
