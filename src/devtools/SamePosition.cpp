/*
 * Each frame the enemy takes the player's position with x and y negated and z kept, so (2, -3, 1)
 * becomes (-2, 3, 1); Up and Down shift the player by one unit.
 */
#include "devtools/SamePosition.h"

#include "platform/core/Transform.h"

using namespace platform;

void SamePosition::OnFrame() {
    if (!Player || !Enemy) return;
    position = Player->transform().position();
    Enemy->transform().SetPosition(Vector3(-position.x, -position.y, position.z));
}

void SamePosition::Up() {
    if (Player) Player->transform().SetPosition(Player->transform().position() + Vector3(0, 1, 0));
}

void SamePosition::Down() {
    if (Player) Player->transform().SetPosition(Player->transform().position() - Vector3(0, 1, 0));
}
