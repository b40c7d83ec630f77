#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Moves a shared object onto a marker a second after its screen shows; in endless mode a
// second object, when set, goes there instead. Hidden, it parks them out of sight.
class SetPosition : public platform::Behaviour<SetPosition> {
public:
    platform::Ref<platform::GameObject> vitri;
    platform::Ref<platform::GameObject> ObjectNguon;
    platform::Ref<platform::GameObject> objectnguon2;

    void OnActivate() override;
    void OnDeactivate() override;
    void TamThoi();
    void TamThoi2();
};
