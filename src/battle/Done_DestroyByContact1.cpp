#include "battle/Done_DestroyByContact1.h"

void Done_DestroyByContact1::DefaultImmotal() {
    if (shield) shield->SetActive(false);
}
