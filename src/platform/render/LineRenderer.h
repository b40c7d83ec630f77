#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace platform {

// A polyline through its points, widening from `startWidth` to `endWidth` (times
// `widthMultiplier`). Points are world positions, or local to the object without
// `useWorldSpace`.
class LineRenderer final : public Behaviour<LineRenderer, Renderer> {
public:
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    bool useWorldSpace = true;
    bool loop = false;
    Color startColor = Color::white();
    Color endColor = Color::white();
    Material material;

    int positionCount() const { return static_cast<int>(points_.size()); }
    // New points start at the origin.
    void SetPositionCount(int count);
    // Indices outside [0, positionCount) are refused with a log line.
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points);
    void SetWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }

    void EmitDrawItems(DrawList& list) override;

private:
    bool ValidIndex(int index, const char* what) const;
    std::vector<Vector3> points_;
};

}  // namespace platform
