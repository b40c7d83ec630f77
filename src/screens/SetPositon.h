#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

class UIcontroler;

// The hangar's fighter ring: its places, one per fighter in order, turn one place per vertical
// swipe together with the hangar's fighter; the first time it shows the ring turns once round
// by itself.
class SetPositon : public platform::Behaviour<SetPositon> {
public:
    float goc = 0.0f;
    platform::Vector3 xoay;
    float time = 1.0f;
    int a = 0;
    int mid = 0;
    int up = 0;
    int down = 0;
    float scale1 = 1.0f;
    float scale2 = 0.7f;
    float scale3 = 0.5f;
    platform::Ref<UIcontroler> ui;
    platform::Vector3 m;
    platform::Vector3 n;
    bool isxoay = true;
    float timetoxoay = 0.02f;
    int sovong = 0;
    platform::Ref<platform::GameObject> wait;
    platform::Ref<platform::GameObject> TutorialStep2;

    static constexpr float kSwipe = 0.5f;
    static constexpr int kSpinSteps = 7;

    void OnCreate() override { ResetVitri(); }
    void OnFrame() override;
    void OnDeactivate() override { down_ = false; }

    void ResetVitri();
    void CungChieu();
    void NguocChieu();

private:
    // The touch went down while the ring was listening: the release of the tap that opened
    // the hangar is no swipe.
    bool down_ = false;
    void Turn(bool forward);
    platform::Routine Movexoay();
    platform::Vector3 World(platform::Vector2 screen) const;
};
