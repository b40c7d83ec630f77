#pragma once

#include <array>
#include <string>

#include "platform/core/Component.h"

// The eleven lucky-wheel item counters "Present0".."Present10". Only keys that already exist
// are ever written: the timed-reward holder seeds them.
class KeyGifts : public platform::Behaviour<KeyGifts> {
public:
    enum class GIFT { Gift0, Gift1, Gift2, Gift3, Gift4, Gift5, Gift6, Gift7, Gift8, Gift9, Gift10 };

    static inline KeyGifts* instance = nullptr;

    // Scene data that nothing reads.
    int valueGift0 = 0, valueGift1 = 0, valueGift2 = 0, valueGift3 = 0, valueGift4 = 0, valueGift5 = 0;

    std::string gift0 = "Present0", gift1 = "Present1", gift2 = "Present2", gift3 = "Present3",
                gift4 = "Present4", gift5 = "Present5", gift6 = "Present6", gift7 = "Present7",
                gift8 = "Present8", gift9 = "Present9", gift10 = "Present10";

    void OnCreate() override;
    void OnDestroy() override;

    virtual void ValueGift(GIFT gift);
    virtual void BuyGift(GIFT gift);
    virtual void AddPresent0(int value) { AddPresent(gift0, value); }
    virtual void AddPresent1(int value) { AddPresent(gift1, value); }
    virtual void AddPresent2(int value) { AddPresent(gift2, value); }
    virtual void AddPresent3(int value) { AddPresent(gift3, value); }
    virtual void AddPresent4(int value) { AddPresent(gift4, value); }
    virtual void AddPresent5(int value) { AddPresent(gift5, value); }
    virtual void AddPresent6(int value) { AddPresent(gift6, value); }
    virtual void AddPresent7(int value) { AddPresent(gift7, value); }
    virtual void AddPresent8(int value) { AddPresent(gift8, value); }
    virtual void AddPresent9(int value) { AddPresent(gift9, value); }
    virtual void AddPresent10(int value) { AddPresent(gift10, value); }
    // Adds `value` to an existing counter; an absent key stays absent.
    virtual void AddPresent(const std::string& name, int value);
    // Sets every existing counter to 0.
    virtual void Initialization();

    // Writes `value` to an existing key; an absent key stays absent.
    void SetKey(const std::string& keyName, int value);

private:
    std::array<const std::string*, 11> Keys() const {
        return {&gift0, &gift1, &gift2, &gift3, &gift4, &gift5, &gift6, &gift7, &gift8, &gift9, &gift10};
    }
};
