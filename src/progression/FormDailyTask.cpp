#include "progression/FormDailyTask.h"

void FormDailyTask::SetDailyTask() {}
