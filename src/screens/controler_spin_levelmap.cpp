#include "screens/controler_spin_levelmap.h"

void controler_spin_levelmap::Open() { ++openCount; }
