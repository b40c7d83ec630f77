/*
 * Supplies a circle outline from the radius and the offset; setting an equal radius returns early
 * without a rebuild.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/physics/ShapeBuilder2D.h"

namespace platform {

void CircleCollider2D::SetRadius(float radius) {
    if (radius == radius_) return;
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(ShapeBuilder2D& builder) const {
    builder.AddCircle(offset(), radius_);
}

}  // namespace platform
