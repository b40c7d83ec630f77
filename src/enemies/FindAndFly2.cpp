#include "enemies/FindAndFly2.h"

void FindAndFly2::SetUp(int typeMove_, float times_, float waitForFly_, float timebegin_) {
    typeMove = typeMove_;
    times = times_;
    waitForFly = waitForFly_;
    timebegin = timebegin_;
}
