/*
 * Turns a debug line into a world-space draw item and queues it on the current world's draw list;
 * an unwatched list drops it.
 */
#include "platform/render/Debug.h"

#include "platform/core/World.h"
#include "platform/render/DrawList.h"

namespace platform {

void Debug::DrawLine(const Vector3& start, const Vector3& end, const Color& color) {
    DrawItem item;
    item.kind = DrawKind::Line;
    item.space = DrawSpace::World;
    // Depth is dropped here.
    item.points = {Vector2(start.x, start.y), Vector2(end.x, end.y)};
    item.widthStart = item.widthEnd = 0.02f;
    item.color = item.colorEnd = color;
    World::Current().Module<DrawList>().Queue(std::move(item));
}

}  // namespace platform
