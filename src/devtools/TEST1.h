#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

// Study: moves away from a target mirrored through its start, and swings a point on a circle.
class TEST1 : public platform::Behaviour<TEST1> {
public:
    platform::Ref<platform::GameObject> cuoicung;
    platform::Vector3 mytran, hieuso1, hieuso2, doixung, duongtron;
    float timer = 0.0f, bankinh = 0.0f, gocquay = 0.0f, speed = 1.0f;

    void OnFirstFrame() override;
    void OnFrame() override;
};
