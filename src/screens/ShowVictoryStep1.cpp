#include "screens/ShowVictoryStep1.h"
