#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace platform {
class Text;
}
class PopupPaper;

// The combat-power explanation: a power upgrade played over and over, the prices and the
// combat power rising with it.
class TutorialCP : public platform::Behaviour<TutorialCP> {
public:
    static constexpr int kPieces = 21;
    static constexpr int kSteps = 10;

    platform::Ref<platform::Text> Tutorial;
    platform::Ref<PopupPaper> language;
    // Each of its first 21 children holds its piece as its first child.
    platform::Ref<platform::GameObject> Power_char;
    platform::Ref<platform::Text> Power_text;
    platform::Ref<platform::Text> CP1;
    platform::Ref<platform::Text> CP2;
    platform::Ref<platform::Text> coin;
    float fireRate = 2.0f;
    float CountDown2 = 0.0f;
    int count = 0;

    void OnActivate() override;
    void OnFrame() override;

private:
    void Step();
};
