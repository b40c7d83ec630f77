#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "progression/CardOrBox.h"
#include "screens/FormBase.h"

namespace platform {
class Image;
class SkeletonGraphic;
class Text;
}  // namespace platform

// The show after a lucky box is opened or a transformer card drawn: a pedestal slides in, the
// box or card drops onto it and opens, and the prizes appear in up to three framed slots. The
// caller has credited the prizes and filled the slots with HieuUng before opening it.
class FormOpenBoxOrCard : public platform::Behaviour<FormOpenBoxOrCard, FormBase> {
public:
    static constexpr int kSlots = 3;

    std::vector<platform::Ref<platform::Image>> anhKhung = std::vector<platform::Ref<platform::Image>>(kSlots);
    std::string anhKhungGoc;
    std::vector<platform::Ref<platform::Image>> image = std::vector<platform::Ref<platform::Image>>(kSlots);
    std::vector<platform::Ref<platform::Text>> text = std::vector<platform::Ref<platform::Text>>(kSlots);
    // Prize pictures by prize index: 0..20 the lucky-box prizes, 21..27 the cards of fighters 0..6.
    std::vector<std::string> anh = std::vector<std::string>(21);
    platform::Ref<platform::GameObject> cumAnh;
    platform::Ref<platform::GameObject> chande;
    platform::Ref<platform::GameObject> flower;
    platform::Ref<platform::GameObject> AnimRandom;
    platform::Ref<platform::GameObject> claim;
    platform::Ref<platform::Text> txtShowCard;
    platform::Ref<platform::SkeletonGraphic> skeletonGraphic;
    platform::Ref<platform::SkeletonGraphic> candy;
    // Box animation names; entries 2, 3, 6 and 7 are played.
    std::vector<std::string> idle = std::vector<std::string>(8);
    // The box skeleton's skin by box kind.
    std::vector<std::string> mySkinName = std::vector<std::string>(5);
    // The box animation event at which the prizes appear.
    std::string event1;
    // The box kind being opened, 0..4.
    int STT = 0;
    CardOrBox cardOrBox = CardOrBox::box;
    platform::Color colorText = platform::Color::white();

    void OnCreate() override;

    // Fills slot 0..2 with prize `prize` and its amount.
    void HieuUng(int prize, int slot, int amount, CardOrBox kind);
    void SetSTT(int kind) { STT = kind; }
    void Open() override;
    void Claim();

    void MoveStep1();
    void MoveStep2();
    void MoveStep3();
    void Mohop();
    void OpenCandy();
    void HandleEvent(const std::string& name);
    void HandleEvent2(const std::string& name);

    // The scale of a prize's picture in its slot.
    static float PrizeScale(int prize);

private:
    platform::Routine DelayShowClaim();
    void Slide(platform::GameObject& target, float duration, void (FormOpenBoxOrCard::*next)());

    platform::Vector3 chandeRect_;
    platform::Vector3 boxRect_;
    platform::Vector3 cardRect_;
};
