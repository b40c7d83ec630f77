#include "screens/FormDefeatDailyChallenger.h"
