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
    if (!isVideo) {
        Ref<controlTweenButton> self(this);
        m.OnComplete([self] {
            if (self) self->Idle();
        });
    }
}

void controlTweenButton::Idle() {
    Ref<controlTweenButton> self(this);
    n = Tweens::Rotate(transform(), Vector3::zero(), kSettleSeconds).SetEase(Ease::Linear).OnComplete([self] {
        if (self) self->Move();
    });
}

void controlTweenButton::Move() {
    Ref<controlTweenButton> self(this);
    j = Tweens::LocalMoveY(transform(), kBounceHeight, kBounceSeconds)
            .SetEase(Ease::Linear)
            .SetLoops(kLoops, LoopType::Yoyo)
            .OnComplete([self] {
                if (self) self->Rotate();
            });
}
