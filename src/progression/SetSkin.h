#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace platform {
class GameObject;
class Image;
class SpriteRenderer;
class TrailRenderer;
}  // namespace platform
class Move_type0;

// Gives one part of a fighter (a menu picture, a particle holder, a bullet) the fighter's current
// look each time it is shown: the skin's picture, particles, damage and trail while the skin is
// worn or tried, the default ones otherwise.
class SetSkin : public platform::Behaviour<SetSkin> {
public:
    int loaimaybay = 0;              // the fighter the part belongs to
    std::string namePlayerPreftMoi;  // the key that marks the fighter's skin as worn
    bool isAnh = false;      // a menu picture
    bool isPatical = false;  // particles
    bool isSetDame = false;
    float heSoDameSkin = 1.0f;
    bool isTrai = false;
    platform::Material vang;  // default trail
    platform::Material xanh;  // skin trail
    bool isdan = false;
    std::string anhmacdinh;  // default picture
    std::string anhskin;     // skin picture
    platform::Ref<platform::Image> myimage;
    platform::Ref<platform::GameObject> patical1;  // the skin's particles
    platform::Ref<platform::GameObject> patical2;  // the default particles
    platform::Ref<Move_type0> move;
    platform::Ref<platform::SpriteRenderer> myrender;

    void OnCreate() override;
    void OnActivate() override;

    void SetVoMayBay();
    void SetPatical();
    void SetDame();
    void SetTrai();
    void SetDan();

    // The skin is worn, or tried on a test flight.
    bool SkinActive() const;
    // Looks both pictures up (done again when the part is made). A template does it at load,
    // so that its copies' first showing in battle finds the pictures' sizes known.
    void LookUpPictures();

private:
    void Picture(bool active);
    void Particles(bool active);
    void Damage(bool active);
    void Trail(bool active);
    void Bullet(bool active);

    platform::Ref<platform::TrailRenderer> trail_;
    // Looked up once: a bullet is shown hundreds of times a second.
    platform::Sprite default_;
    platform::Sprite skin_;
};
