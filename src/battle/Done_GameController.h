#pragma once

#include "battle/TypePlay.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class FormTilleCoinAndGem;

// The battle controller. So far only what the level data and the foundation use: the play
// mode, the coin bar, the background scroll factor and the screen factor.
class Done_GameController : public platform::Behaviour<Done_GameController> {
public:
    // The controller of the scene, set at creation.
    static inline Done_GameController* Current = nullptr;
    // 1.7778 / (screen height / screen width): scales every formation coordinate.
    static inline float heSoTiLeManHinh = 1.0f;

    TypePlay typePlay = TypePlay::campaign;
    platform::Ref<FormTilleCoinAndGem> formCoinGem;
    // The battle background's scroll speed factor; the wave sequencer raises it between waves.
    float speedBgrIngame = 1.0f;

    void OnCreate() override { Current = this; }
    void OnDestroy() override {
        if (Current == this) Current = nullptr;
    }
};
