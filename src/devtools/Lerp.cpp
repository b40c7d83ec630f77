/*
 * Places C each frame; a speed of 0.25 puts it a quarter of the way from A to B.
 */
#include "devtools/Lerp.h"

using namespace platform;

void Lerp::OnFrame() {
    if (A && B && C) C->SetPosition(Vector3::Lerp(A->position(), B->position(), speed));
}
