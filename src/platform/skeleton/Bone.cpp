/*
 * Adds local offsets up the parent chain, without rotation or scale.
 */
#include "platform/skeleton/Bone.h"

namespace platform {

Vector2 Bone::GetSkeletonPosition() const {
    Vector2 p = local_;
    for (const Bone* b = parent_; b; b = b->parent_) p = p + b->local_;
    return p;
}

}  // namespace platform
