#include "screens/TutorialUpgradeFighter1.h"
