#include "screens/controlTweenButton.h"

#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

using namespace platform;

void controlTweenButton::OnActivate() { Rotate(); }

void controlTweenButton::OnDeactivate() {
    m.Kill();
    n.Kill();
    j.Kill();
}

void controlTweenButton::Rotate() {
    transform().SetRotation(Quaternion::Euler(0.0f, 0.0f, -kAngle));
    myQuater = transform().rotation();
    m = Tweens::Rotate(transform(), Vector3(0.0f, 0.0f, kAngle), kRockSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(isVideo ? -1 : kLoops, LoopType::Yoyo);
    // The tweens end with the button (OnDeactivate kills them), so their callbacks hold it
    // plainly: a handle in the callback would take a block of its own each time.
    if (!isVideo) m.OnComplete([this] { Idle(); });
}

void controlTweenButton::Idle() {
    n = Tweens::Rotate(transform(), Vector3::zero(), kSettleSeconds).SetEase(Ease::Linear).OnComplete([this] {
        Move();
    });
}

void controlTweenButton::Move() {
    j = Tweens::LocalMoveY(transform(), kBounceHeight, kBounceSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(kLoops, LoopType::Yoyo)
            .OnComplete([this] { Rotate(); });
}
