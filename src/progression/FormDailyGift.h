#pragma once

#include "screens/FormBase.h"

// The daily-gift calendar. So far its day check.
class FormDailyGift : public platform::Behaviour<FormDailyGift, FormBase> {
public:
    // Opens the calendar on a new day; so far every check counts as a new day.
    void Set_gold_daily();
    // Today's gift taken doubled after rewarded video 18; so far nothing is granted.
    void DisableX2() {}
};
