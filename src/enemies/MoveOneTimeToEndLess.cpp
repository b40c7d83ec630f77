/*
 * Puts `Enemy` at the origin, moves it to `go[0]`, then keeps it circling the points of `go`.
 */
#include "enemies/MoveOneTimeToEndLess.h"

#include "enemies/FormationMoves.h"

using namespace platform;

void MoveOneTimeToEndLess::OnActivate() {
    if (!Enemy) return;
    Transform& t = Enemy->transform();
    t.SetPosition(Vector3());
    FormationMoves::Move(t, go[0], {2.0f, 0.0f, {}, FormationMoves::Space::World});
    FormationMoves::PathSpec loop;
    loop.duration = 5.0f;
    loop.closed = true;
    // Equals the duration of the move above, so the loop takes over as that move ends.
    loop.delay = 2.0f;
    loop.ease = Ease::Linear;
    FormationMoves::RestartLoop(t, go, loop);
}
