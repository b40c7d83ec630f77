#include "progression/FormLuckyBox.h"

void FormLuckyBox::UpdateVideoBox() {}
