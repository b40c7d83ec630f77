#include "enemies/LV1_W1_ALL.h"

void LV1_W1_ALL::SetTime(float timeRun, int typeElectric, int typeOption) {
    timerun = timeRun;
    Electric = typeElectric;
    newOption = typeOption;
}
