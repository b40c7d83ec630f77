#pragma once

#include "platform/core/Component.h"

// A simpler shake that scene events can trigger: a one-second position shake.
class CameraController : public platform::Behaviour<CameraController> {
public:
    static inline CameraController* Instance = nullptr;

    bool IsShake = false;

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    virtual void OnShake();
    virtual void PurkCamera();
};
