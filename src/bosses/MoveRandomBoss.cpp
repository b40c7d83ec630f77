/*
 * Adds frame time to isMove and hands the boss to BossMoves::RandomMove whenever the sum passes
 * EachTurnMove.
 */
#include "bosses/MoveRandomBoss.h"

#include "bosses/BossMoves.h"
#include "platform/core/Time.h"

using namespace platform;

// Counting from -3 with a 3 s turn, the first move comes after about 6 s.
void MoveRandomBoss::OnActivate() { isMove = -kFirstDelay; }

void MoveRandomBoss::OnFrame() {
    isMove += Time::deltaTime();
    if (isMove <= EachTurnMove) return;
    isMove = 0.0f;
    BossMoves::RandomMove(transform(), RandomXmin, RandomXmax, RandomYMin, RandomYMax, TimeMove);
}
