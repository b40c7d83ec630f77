/*
 * Scrolls a background piece down, with an optional sideways drift, and fades its sprite in from
 * black on activation. OnCreate has to run first, since it finds the sprite and stores the colour
 * the fade aims at. OnFrame moves the piece and, below the lower limit, lifts it by twice that
 * limit's distance.
 */
#include "foundation/NewMoveBackGround.h"

#include <cmath>

#include "battle/Done_GameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/RefVisitor.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

using namespace platform;

namespace {

// Each channel to 8 bits, halves rounded to even.
uint8_t ToByteEven(float v) { return static_cast<uint8_t>(std::nearbyint(Mathf::Clamp01(v) * 255.0f)); }

}  // namespace

void NewMoveBackGround::OnCreate() {
    tyle = Done_GameController::heSoTiLeManHinh;
    if (!isMid) {
        transform().SetPosition(transform().position() * tyle);
        transform().SetLocalScale(transform().localScale() * tyle);
    }
    MySprite = GetComponent<SpriteRenderer>();
    if (MySprite) {
        const Color c = MySprite->color;
        idleColor = Color32(ToByteEven(c.r), ToByteEven(c.g), ToByteEven(c.b), ToByteEven(c.a));
    }
    // With 0 the test in OnFrame would fail at the first crossing and the piece would not come
    // back up.
    if (soluotChuan == 0) soluotChuan = 10;
}

void NewMoveBackGround::OnActivate() {
    if (!MySprite) return;
    MySprite->color = Color::black();
    Ref<SpriteRenderer> sprite = MySprite;
    Tweens::To([sprite] { return sprite ? sprite->color : Color::black(); },
               [sprite](const Color& c) {
                   if (sprite) sprite->color = c;
               },
               Color(idleColor), 5.0f)
        .SetTarget(*MySprite);
}

void NewMoveBackGround::OnDeactivate() {
    if (MySprite) MySprite->color = Color::black();
    // A cloud gets its full number of wraps again at the next activation.
    if (isCloud) soluot = 0;
}

void NewMoveBackGround::OnFrame() {
    const float dt = Time::deltaTime();
    // This factor scales the fall but not the sideways drift; it is 1 without a controller.
    const float k = controller ? controller->speedBgrIngame : 1.0f;
    Vector3 p = transform().position();
    p.x -= hesoTrucX * speedy * dt;
    p.y -= speedy * dt * k;
    if (p.y < hesoTrenDuoi * -kTileHeight) {
        float drift = 0.0f;
        if (isThienthach) {
            p.x = Random::Range(-3.0f, 3.0f);
            // The drift is subtracted from x, so with a positive speedy a piece placed left of
            // centre moves further left, and one on the right further right.
            drift = p.x < 0.0f ? Random::Range(0.0f, 0.25f) : Random::Range(-0.25f, 0.0f);
        }
        hesoTrucX = drift;
        if (isCloud) ++soluot;
        // Only clouds raise the count: with a limit of 10 a cloud is lifted nine times, and at the
        // tenth crossing it stays below and falls on.
        if (soluot < soluotChuan) p.y += hesoTrenDuoi * 2.0f * kTileHeight;
    }
    transform().SetPosition(p);
}

void NewMoveBackGround::VisitRefs(RefVisitor& visitor) { visitor(MySprite); }
