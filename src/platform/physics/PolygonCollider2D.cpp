#include "platform/physics/PolygonCollider2D.h"

#include "platform/physics/ShapeBuilder2D.h"

namespace platform {

// A new polygon starts as a unit pentagon, so it has a shape before it is given one.
PolygonCollider2D::PolygonCollider2D()
    : points_{{0.0f, 0.5f}, {-0.4755f, 0.1545f}, {-0.2939f, -0.4045f}, {0.2939f, -0.4045f},
              {0.4755f, 0.1545f}} {}

void PolygonCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::BuildShapes(ShapeBuilder2D& builder) const {
    std::vector<Vector2> shifted(points_);
    for (Vector2& p : shifted) p += offset();
    builder.AddPolygon(shifted);
}

}  // namespace platform
