#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

class Done_GameController;
namespace platform {
class SpriteRenderer;
}

// Scrolls down and wraps two tile heights back up: battle backgrounds for ever, clouds a
// limited number of times per activation, rocks with a new sideways drift at each wrap.
class NewMoveBackGround : public platform::Behaviour<NewMoveBackGround> {
public:
    static constexpr float kTileHeight = 12.8f;

    float speedy = 0.0f;
    bool isMid = true;
    float tyle = 1.0f;
    float hesoTrenDuoi = 1.0f;
    // The vertical speed follows the controller's background factor when set.
    platform::Ref<Done_GameController> controller;
    platform::Ref<platform::SpriteRenderer> MySprite;
    bool isThienthach = false;  // a rock
    int soluot = 0;
    bool isCloud = false;
    int soluotChuan = 0;
    float hesoTrucX = 0.0f;
    platform::Color32 idleColor;

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;
    void VisitRefs(platform::RefVisitor& visitor) override;
};
