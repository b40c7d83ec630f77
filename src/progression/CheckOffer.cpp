#include "progression/CheckOffer.h"

void CheckOffer::TrungGian1() { ++defeatChecks; }

void CheckOffer::CallDonate() { ++victoryChecks; }

void CheckOffer::ShowBtnDonate_Menu() { ++donateButtonChecks; }
