#include "screens/FormWinBoss.h"

void FormWinBoss::UpdateTimeTotal(const std::string& text) {
    if (txtTimeTotal) txtTimeTotal->SetText(text);
}

void FormWinBoss::UpdateGoldVictoryBoss(const std::string& text) {
    if (GoldVictoryBoss) GoldVictoryBoss->SetText(text);
}
