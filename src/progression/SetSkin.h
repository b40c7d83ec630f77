#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace platform {
class SpriteRenderer;
class TrailRenderer;
}  // namespace platform
class Move_type0;

// Gives a fighter's bullet the fighter's current look each time it is shown: the skin's damage,
// trail and picture while the skin is worn or tried, the default ones otherwise.
class SetSkin : public platform::Behaviour<SetSkin> {
public:
    int loaimaybay = 0;              // the fighter the part belongs to
    std::string namePlayerPreftMoi;  // the key that marks the fighter's skin as worn
    bool isSetDame = false;
    float heSoDameSkin = 1.0f;
    bool isTrai = false;
    platform::Material vang;  // default trail
    platform::Material xanh;  // skin trail
    bool isdan = false;
    std::string anhmacdinh;  // default bullet picture
    std::string anhskin;     // skin bullet picture
    platform::Ref<Move_type0> move;
    platform::Ref<platform::SpriteRenderer> myrender;

    void OnCreate() override;
    void OnActivate() override;

    // The skin is worn, or tried on a test flight.
    bool SkinActive() const;

private:
    platform::Ref<platform::TrailRenderer> trail_;
    // Looked up once: a bullet is shown hundreds of times a second.
    platform::Sprite default_;
    platform::Sprite skin_;
};
