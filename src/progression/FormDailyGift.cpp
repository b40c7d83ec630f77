#include "progression/FormDailyGift.h"

void FormDailyGift::Set_gold_daily() { Open(); }
