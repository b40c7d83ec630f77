/*
 * Starts up to three tweens on one object, for scale, colour and position, each switched by its
 * own flag. Play puts the start state in place before it creates each tween, and activation calls
 * Play when isAuto is set. A single tween raises OnComplete: scale if enabled, else move, else
 * colour. With no flag set, Play only resets the scale and raises nothing.
 */
#include "foundation/Glint_Run.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace platform;

void Glint_Run::OnActivate() {
    if (isAuto) Play();
}

void Glint_Run::Play() {
    transform().SetLocalScale(ScaleIdleVT * ScaleIdle);
    // The callback runs later, so it holds a Ref and tests it before touching the component.
    Ref<Glint_Run> self(this);
    auto complete = [self] {
        if (self) self->OnComplete.Invoke();
    };

    if (isScale) {
        tween = Tweens::Scale(transform(), Vector3(scale, scale, scale), duration).SetDelay(delay).OnComplete(complete);
        if (isLoopScale) tween.SetLoops(-1, LoopType::Yoyo);
    }

    if (isColor) {
        if (Image* image = GetComponent<Image>()) {
            image->SetColor(IdleColor);
            Ref<Image> target(image);
            tweenColor = Tweens::To([target] { return target ? target->color() : Color::clear(); },
                                    [target](const Color& c) {
                                        if (target) target->SetColor(c);
                                    },
                                    color, durationColor)
                             .SetDelay(delayColor)
                             .SetTarget(*image);
            // Colour reports completion only when it runs alone; otherwise listeners would hear
            // OnComplete more than once per Play.
            if (!isScale && !isMove) tweenColor.OnComplete(complete);
        }
    }

    if (isMove) {
        // The Target's position is copied here, so a Target that moves during the tween is not
        // followed.
        const Vector3 goal = Target ? Target->position() : PositionMove;
        if (RectTransform* rect = GetComponent<RectTransform>()) {
            const Vector3 p = transform().localPosition();
            Log::Info("IDLE POSSSS ", "(", p.x, ", ", p.y, ", ", p.z, ")");
            transform().SetLocalPosition(idlePositon);
            Ref<RectTransform> target(rect);
            // x and y travel through the anchored position, while z, which a Vector2 cannot hold,
            // goes through the local position.
            tweenMove = Tweens::To(
                [target] {
                    if (!target) return Vector3();
                    const Vector2 a = target->anchoredPosition();
                    return Vector3(a.x, a.y, target->transform().localPosition().z);
                },
                [target](const Vector3& v) {
                    if (!target) return;
                    target->SetAnchoredPosition(Vector2(v.x, v.y));
                    Vector3 local = target->transform().localPosition();
                    local.z = v.z;
                    target->transform().SetLocalPosition(local);
                },
                goal, durationMove);
            // This tween is built from callbacks, so it is tied to the transform by hand;
            // OnDeactivate kills by that target.
            tweenMove.SetTarget(transform());
        } else {
            transform().SetPosition(idlePositon);
            tweenMove = Tweens::Move(transform(), goal, durationMove);
        }
        tweenMove.SetDelay(delayMove);
        if (!isScale) tweenMove.OnComplete(complete);
    }
}

void Glint_Run::OnDeactivate() {
    Tweens::KillTarget(transform());
    Tweens::Kill(TweenId(gameObject()));
}
