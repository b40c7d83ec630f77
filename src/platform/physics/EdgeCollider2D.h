#pragma once

#include <vector>

#include "platform/physics/Collider2D.h"

namespace platform {

// An open line of segments, solid from both sides: walls and floors.
class EdgeCollider2D : public Behaviour<EdgeCollider2D, Collider2D> {
public:
    EdgeCollider2D();

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(ShapeBuilder2D& builder) const override;

private:
    std::vector<Vector2> points_;
};

}  // namespace platform
