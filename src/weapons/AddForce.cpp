#include "weapons/AddForce.h"

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

using namespace platform;

void AddForce::SetAnh(int thutu) {
    if (thutu < 0 || thutu >= static_cast<int>(pictures.size())) {
        Log::Warning("AddForce: coin kind ", thutu, " on ", gameObject().name(), " is not 0..2; using 0");
        thutu = 0;
    }
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i)
        if (pictures[i]) pictures[i]->SetActive(i == thutu);
    sotien = thutu + 1;
    const float s = Done_GameController::heSoTiLeManHinh * ratio;
    transform().SetLocalScale(Vector3(s, s, s));
}
