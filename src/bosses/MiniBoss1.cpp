#include "bosses/MiniBoss1.h"

void MiniBoss1::Status2() { Status = 2; }

void MiniBoss1::Status3(int part) {
    Status = 3;
    lastPart = part;
}

void MiniBoss1::Status4(int part) {
    Status = 4;
    lastPart = part;
}
