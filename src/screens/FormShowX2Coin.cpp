#include "screens/FormShowX2Coin.h"

void FormShowX2Coin::EndShowX2Coin() {
    if (x2Mark) x2Mark->SetActive(false);
}
