/*
 * Holds a box's size and hands it to the shape builder with the offset; an unchanged size triggers
 * no rebuild.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/physics/ShapeBuilder2D.h"

namespace platform {

void BoxCollider2D::SetSize(Vector2 size) {
    if (size.x == size_.x && size.y == size_.y) return;
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(ShapeBuilder2D& builder) const {
    builder.AddBox(offset(), size_);
}

}  // namespace platform
