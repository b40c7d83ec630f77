#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

// The ship steering: one finger moves the ship, by dragging it (the grab offset is kept) or,
// in touch mode, by gliding it above the finger and then following. It also runs the first
// play's steering tutorial.
class PlayerControll : public platform::Behaviour<PlayerControll> {
public:
    static constexpr int kButtons = 4;

    // Set at the player's first touch on the very first play; the first wave waits for it.
    static inline bool isRun = false;

    platform::Vector3 tinhtien{0.0f, 0.5f, 0.0f};
    // The movement box; the horizontal bounds are narrowed by the screen factor at creation.
    float xMin = -2.7f;
    float xMax = 2.7f;
    float yMin = -4.7f;
    float yMax = 4.7f;
    platform::Vector2 m2;
    platform::Vector2 m3;
    platform::Vector2 m4;
    platform::Vector2 mousePosition;
    platform::Ref<platform::GameObject> PausePanel;
    platform::Ref<platform::GameObject> ShopInGame;
    platform::Ref<platform::GameObject> tenlua1;
    platform::Ref<platform::GameObject> tenlua2;
    platform::Ref<platform::GameObject> battu1;
    platform::Ref<platform::GameObject> battu2;
    bool iscontrol = true;
    // True: touch mode; false: drag mode.
    bool ismove = false;
    std::array<platform::Ref<platform::GameObject>, kButtons> buton;
    // Touch mode: the glide is over and the ship follows the finger.
    bool a = false;
    // The current touch began in, or entered, a dead zone.
    bool b2 = false;
    platform::Tween my;
    float timedelay = 0.15f;
    std::array<float, kButtons> tren{};
    std::array<float, kButtons> duoi{};
    std::array<float, kButtons> trai{};
    std::array<float, kButtons> phai{};
    platform::Ref<platform::GameObject> Tutorial;
    platform::Ref<platform::GameObject> Tutorial1;
    platform::Ref<platform::GameObject> Tutorial2;
    platform::Ref<platform::GameObject> Tutorial3;
    // The second-finger lock: false while locked.
    bool CanBeControll = true;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void dieukhien();
    // Marks the touch when the finger's world point `w` lies in a counting dead zone.
    void Hanchedichuyen2(const platform::Vector3& w);
    platform::Routine dichuyen2();
    void EndTutorialStep1();
    void Step2();
    void Step3();
    void Close();

private:
    // The finger's world point at depth 0; false without a camera to convert it.
    bool FingerWorldPoint(platform::Vector3& w);
    static bool FirstPlay();
    bool warnedNoCamera_ = false;
};
