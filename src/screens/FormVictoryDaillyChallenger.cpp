#include "screens/FormVictoryDaillyChallenger.h"
