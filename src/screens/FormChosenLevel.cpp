#include "screens/FormChosenLevel.h"

using namespace platform;

void FormChosenLevel::Setvitrimaybay() {
    vitrimaybay.assign(61, Vector3());
    for (int i = 0; i < static_cast<int>(vitrimaybay.size()); ++i)
        vitrimaybay[i] = Vector3(0.0f, -6.0f + static_cast<float>(i), 0.0f);
}
