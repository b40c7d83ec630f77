#pragma once

#include "screens/FormBase.h"

// The daily-task list. So far its refresh of the chosen rows.
class FormDailyTask : public platform::Behaviour<FormDailyTask, FormBase> {
public:
    // Shows the chosen daily-task rows; so far there are none.
    void SetDailyTask();
};
