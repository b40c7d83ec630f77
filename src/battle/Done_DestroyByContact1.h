#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace platform {
class AudioSource;
}

class Control_VipSystem;
class Done_GameController;
class SystemEffectVip;
class all_controler_ofPresent;

// The ship's contacts: collects coins and pickups, and raises and lowers its shield.
class Done_DestroyByContact1 : public platform::Behaviour<Done_DestroyByContact1> {
public:
    static constexpr float kShortShield = 5.0f;
    static constexpr float kLongShield = 20.0f;

    platform::Ref<Done_GameController> gameController;
    // The shield bubble; its child 0 is the long shield's picture.
    platform::Ref<platform::GameObject> battu;
    platform::Ref<all_controler_ofPresent> control_present;
    platform::Ref<platform::GameObject> newKhien;
    platform::Ref<platform::GameObject> newKhien2;
    platform::Ref<platform::AudioSource> eat;
    platform::Ref<platform::AudioSource> Gem;
    platform::Ref<Control_VipSystem> VipSystem;
    platform::Ref<SystemEffectVip> EffectSystem;

    void OnCreate() override;
    void OnTriggerEnter(platform::Collider2D& other) override;

    void vodich();
    void vodich2();
    void Settime();
    void tat();
    void bat();
    void DefaultImmotal();

private:
    // Takes a once-only pickup; false when it was already taken.
    bool Take(platform::GameObject& pickup);
    void SetShipCircles(bool on);
};
