#include "screens/TutorialUpgrade.h"
