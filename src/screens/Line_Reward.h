#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
class LineRenderer;
}  // namespace platform

// A line through the reward places, kept on them as they move.
class Line_Reward : public platform::Behaviour<Line_Reward> {
public:
    static constexpr int kPoints = 5;

    platform::Ref<platform::LineRenderer> line;
    std::vector<platform::Ref<platform::GameObject>> Vitri;  // 5 expected

    void OnFirstFrame() override;
    void OnFrame() override;
};
