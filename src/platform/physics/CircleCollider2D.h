#pragma once

#include "platform/physics/Collider2D.h"

namespace platform {

// A circle scaled by the larger of its object's x and y scale.
class CircleCollider2D : public Behaviour<CircleCollider2D, Collider2D> {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void BuildShapes(ShapeBuilder2D& builder) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace platform
