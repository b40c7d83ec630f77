#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody2D.h"

// The throwing prototype: press, drag and release throw the knife along the drag, spinning.
class exampleKnife : public platform::Behaviour<exampleKnife> {
public:
    platform::Ref<platform::Rigidbody2D> Knife;
    float speed = 1.0f;
    bool isMove = false, isRotate = false, isStart = false, isEnd = false;
    platform::Vector3 Start_, End_, distance;

    void OnFrame() override;

private:
    static platform::Vector3 PointerInWorld();
};
