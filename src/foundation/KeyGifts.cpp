/*
 * Zeroes the existing item counters whenever a KeyGifts is created, and lets other code add to
 * them one by one.
 */
#include "foundation/KeyGifts.h"

#include "platform/store/Store.h"

using namespace platform;

void KeyGifts::OnCreate() {
    // A second component does not take over instance, but it still runs the reset below.
    if (!instance) instance = this;
    Initialization();
}

void KeyGifts::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void KeyGifts::ValueGift(GIFT /*gift*/) {}
void KeyGifts::BuyGift(GIFT /*gift*/) {}

void KeyGifts::AddPresent(const std::string& name, int value) {
    if (Store::HasKey(name)) Store::SetInt(name, Store::GetInt(name) + value);
}

void KeyGifts::SetKey(const std::string& keyName, int value) {
    if (Store::HasKey(keyName)) Store::SetInt(keyName, value);
}

void KeyGifts::Initialization() {
    for (const std::string* key : Keys()) SetKey(*key, 0);
}
