#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// Study: runs from one marker to the other at a steady speed, then starts over.
class MoveBgr : public platform::Behaviour<MoveBgr> {
public:
    platform::Ref<platform::Transform> startMarker, endMarker;
    float speed = 1.0f;
    float startTime = 0.0f, journeyLength = 0.0f;

    void OnFirstFrame() override;
    void OnFrame() override;
};
