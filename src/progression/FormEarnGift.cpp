#include "progression/FormEarnGift.h"

void FormEarnGift::HieuUngNhanTien(const std::vector<std::string>& keys, const std::vector<int>& amounts) {
    shownKeys = keys;
    shownAmounts = amounts;
}
