#include "screens/FormChosenFighterDailyChallenger.h"
