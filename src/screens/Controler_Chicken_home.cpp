#include "screens/Controler_Chicken_home.h"

#include <array>

#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void Controler_Chicken_home::OnActivate() { StartRoutine(khoidong()); }

// An endless flight left running would be joined by another at every showing.
void Controler_Chicken_home::OnDeactivate() { flight_.Kill(); }

Routine Controler_Chicken_home::khoidong() {
    co_await Seconds(kStartSeconds);
    const float z = transform().position().z;
    const std::array<Vector3, 5> points = {Vector3(-2.25f, y + 2.3f, z), Vector3(-1.35f, y + 2.7f, z),
                                           Vector3(-0.45f, y + 2.3f, z), Vector3(0.45f, y + 2.1f, z),
                                           Vector3(1.35f, y + 2.3f, z)};
    transform().SetPosition(points[0]);
    PathOptions options;
    options.type = PathType::CatmullRom;
    options.resolution = 10;
    // The path starts where the chicken was put: from the first point through the others.
    flight_ = Tweens::Path(transform(), std::span<const Vector3>(points.data() + 1, points.size() - 1), kPathSeconds,
                           options)
                  .SetLoops(-1, LoopType::Yoyo);
}
