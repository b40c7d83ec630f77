#include "screens/FormDefeatBoss.h"

void FormDefeatBoss::UpdateTime(const std::string& text) {
    if (txtTime) txtTime->SetText(text);
}
