#include "screens/FormWinBoss.h"

void FormWinBoss::UpdateTimeTotal(const std::string& text) {
    if (txtTimeTotal) txtTimeTotal->SetText(text);
}
