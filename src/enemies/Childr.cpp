/*
 * TurnOnRotate stores a motion kind and a speed, and each frame applies that kind to the local
 * position or rotation. The one speed serves as degrees per second, units per second or the sine's
 * frequency, depending on the kind.
 */
#include "enemies/Childr.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"

using namespace platform;

void Childr::TurnOnRotate(int type, float speed) {
    typeOfMove = type;
    speedRotate = speed;
}

void Childr::OnFrame() {
    const float dt = Time::deltaTime();
    Transform& t = transform();
    auto slide = [&] {
        Vector3 p = t.localPosition();
        p.x -= speedRotate * dt;
        t.SetLocalPosition(p);
        // Passing either limit flips the speed's sign, which turns the slide round.
        if (p.x < -2.0f) speedRotate = -speedRotate;
        if (p.x > 2.0f) speedRotate = -speedRotate;
    };
    switch (typeOfMove) {
        case 1:
            z += speedRotate * dt;
            t.SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, z));
            break;
        case 2: slide(); break;
        case 3:
            slide();
            // The slide may just have flipped the speed, so the spin reverses with it; a speed of
            // 2 turns 100 degrees per second.
            z += speedRotate * dt * 50.0f;
            t.SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, z));
            break;
        case 4: {
            Vector3 p = t.localPosition();
            p.y = 2.0f * std::sin(static_cast<float>(Time::time()) * speedRotate);
            t.SetLocalPosition(p);
            break;
        }
        default: break;
    }
}

void Childr::OnDeactivate() {
    // A reused piece stays still until TurnOnRotate is called again.
    typeOfMove = 0;
    transform().SetLocalRotation(Quaternion::identity());
}
