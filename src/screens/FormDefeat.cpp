#include "screens/FormDefeat.h"

void FormDefeat::UpdateText(int score) {
    if (txtScore) txtScore->SetText(std::to_string(score));
}

void FormDefeat::Updatetotal_defeat(const std::string& text) {
    if (txtTotal) txtTotal->SetText(text);
}

void FormDefeat::UpdateHighScore(int score) {
    if (txtHighScore) txtHighScore->SetText(std::to_string(score));
}
