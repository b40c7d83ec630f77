#pragma once

#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class Done_GameController;

// The danger warning: before waves of certain formation numbers a sign flashes with the
// warning sound. The controller stores the number to test in `sohieu`; scene events call
// `SetSoHieuWave` and `CanhBao`.
class Canhbao : public platform::Behaviour<Canhbao> {
public:
    // Seconds a sign is shown, and hidden, in each of its flashes.
    static constexpr float kBlink = 0.2f;
    static constexpr int kBlinks = 10;

    platform::Ref<Done_GameController> controller;
    int sohieu = 0;
    // The endless signs, for formation numbers 18, 19, 30, 33 and 37 in this order.
    std::array<platform::Ref<platform::GameObject>, 5> nguyhiemObj;
    // The one sign of every other mode.
    platform::Ref<platform::GameObject> warningObject;

    void SetSoHieuWave(int NoWay);
    // Tests `sohieu` by the mode and flashes the matching sign.
    void CanhBao();
    // The endless test alone, and the test of the other modes alone.
    void Nguyhiem(int stt);
    void NguyhiemCampaign(int number);

private:
    platform::Routine Flash(platform::Ref<platform::GameObject> sign);
};
