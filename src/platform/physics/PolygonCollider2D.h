#pragma once

#include <vector>

#include "platform/physics/Collider2D.h"

namespace platform {

// A closed outline of any simple polygon, in the object's space.
class PolygonCollider2D : public Behaviour<PolygonCollider2D, Collider2D> {
public:
    PolygonCollider2D();

    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShapes(ShapeBuilder2D& builder) const override;

private:
    std::vector<Vector2> points_;
};

}  // namespace platform
