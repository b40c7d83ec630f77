/*
 * Keeps a line of points and passes the builder a copy shifted by the offset; points_ itself stays
 * unshifted, so rebuilds never add the offset twice.
 */
#include "platform/physics/EdgeCollider2D.h"

#include "platform/physics/ShapeBuilder2D.h"

namespace platform {

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0.0f}, {0.5f, 0.0f}} {}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(ShapeBuilder2D& builder) const {
    std::vector<Vector2> shifted(points_);
    for (Vector2& p : shifted) p += offset();
    builder.AddEdges(shifted);
}

}  // namespace platform
