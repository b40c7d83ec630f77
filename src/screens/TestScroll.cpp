/*
 * Turns a scroll value into an absolute position, not a step: with speed 10, a value.y of 0.5 puts
 * y at -5 in ListenerMethod or x at 5 in Listener3D, and the other axes stay.
 */
#include "screens/TestScroll.h"

#include "platform/core/Transform.h"
#include "screens/FormChosenLevel.h"

using namespace platform;

void TestScroll::ListenerMethod(Vector2 value) {
    Vector3 p = transform().position();
    transform().SetPosition(Vector3(p.x, -speed * value.y, p.z));
}

void TestScroll::Listener3D(Vector2 value) {
    Vector3 p = transform().position();
    transform().SetPosition(Vector3(speed * value.y, p.y, p.z));
}

void TestScroll::SetDefaultPosition() { transform().SetPosition(Vector3()); }

void TestScroll::OnActivate() {
    if (formChosenLevel) formChosenLevel->SetVitriMap();
}
