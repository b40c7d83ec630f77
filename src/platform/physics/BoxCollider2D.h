#pragma once

#include "platform/physics/Collider2D.h"

namespace platform {

// An axis-aligned box in the object's space, turned and scaled with it.
class BoxCollider2D : public Behaviour<BoxCollider2D, Collider2D> {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);

protected:
    void BuildShapes(ShapeBuilder2D& builder) const override;

private:
    Vector2 size_ = Vector2::one();
};

}  // namespace platform
