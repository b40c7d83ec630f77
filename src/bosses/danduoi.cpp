/*
 * Each frame either recycles the bullet or moves it, never both. With tocdo at 3, a 0.02 s frame
 * moves it 0.06 units.
 */
#include "bosses/danduoi.h"

#include "battle/Done_GameController.h"
#include "foundation/ObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

using namespace platform;

void danduoi::OnFrame() {
    Done_GameController* c = Done_GameController::Current;
    if (!c || !c->player) {
        ObjectPool::Recycle(bullet ? bullet.get() : &gameObject());
        return;
    }
    transform().SetPosition(transform().position() - transform().up() * (tocdo * Time::deltaTime()));
}
