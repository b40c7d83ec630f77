/*
 * Activation resets the object to the origin and starts or resumes one endless yoyo tween.
 */
#include "devtools/TestCorotine.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void TestCorotine::OnActivate() {
    if (!a) return;
    a->transform().SetPosition(Vector3::zero());
    // Reusing the live tween keeps a second one from competing for the same transform.
    if (kk.IsActive()) {
        kk.Play();
        return;
    }
    kk = Tweens::Move(a->transform(), Vector3(0, 10, 0), 2.0f).SetLoops(-1, LoopType::Yoyo).SetAutoKill(false);
}

void TestCorotine::OnDeactivate() {
    if (kk.IsActive()) kk.Rewind();
}

Routine TestCorotine::RUN() { co_await NextFrame(); }
