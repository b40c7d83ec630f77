/*
 * The start step derives a mirrored point and a circle's radius from the target, and each frame
 * then places the object relative to its start, along the line from the circle's moving point.
 */
#include "devtools/TEST1.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

using namespace platform;

void TEST1::OnFirstFrame() {
    mytran = transform().position();
    const Vector3 target = cuoicung ? cuoicung->transform().position() : mytran;
    // Start (1, 0) and target (3, 0) give (-1, 0).
    doixung = mytran * 2.0f - target;
    hieuso2 = doixung - mytran;
    bankinh = hieuso2.magnitude();
    hieuso1 = Vector3(0, bankinh, 0);
    duongtron = mytran + Vector3(0, bankinh, 0);
    gocquay = Vector3::Angle(hieuso2, hieuso1);
}

void TEST1::OnFrame() {
    timer += Time::deltaTime();
    Vector3 away = (mytran - duongtron).normalized() * (timer * speed);
    Vector3 at = mytran + away;
    at.z = 0.0f;
    transform().SetPosition(at);
    // Without a target the radius is 0, and the division below must not run.
    if (bankinh <= 0.0f) return;
    const float theta = speed * timer * gocquay / (58.0f * bankinh);
    duongtron = Vector3(mytran.x - bankinh * std::sin(theta), mytran.y + bankinh * std::cos(theta), 0.0f);
}
