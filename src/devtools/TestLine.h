#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/LineRenderer.h"

// Study: a line's texture scrolling and stretching with time.
class TestLine : public platform::Behaviour<TestLine> {
public:
    platform::Ref<platform::LineRenderer> line;
    float heso = 1.0f, heso2 = 1.0f;
    int i = 1;

    void OnFrame() override;
};
