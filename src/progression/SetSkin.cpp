#include "progression/SetSkin.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Image.h"
#include "platform/store/Store.h"
#include "progression/ControlSkin.h"
#include "weapons/Move_type0.h"

using namespace platform;

void SetSkin::OnCreate() {
    move = GetComponent<Move_type0>();
    myrender = GetComponent<SpriteRenderer>();
    trail_ = GetComponent<TrailRenderer>();
    if (!myimage) myimage = GetComponent<Image>();
    LookUpPictures();
}

void SetSkin::LookUpPictures() {
    if (!anhmacdinh.empty()) default_ = Sprite::Named(anhmacdinh);
    if (!anhskin.empty()) skin_ = Sprite::Named(anhskin);
}

bool SetSkin::SkinActive() const { return ControlSkin::SkinActive(loaimaybay, namePlayerPreftMoi); }

void SetSkin::OnActivate() {
    // One store look-up an activation: bullets are shown hundreds of times a second.
    const bool active = SkinActive();
    // A part that shows a picture leaves its particles alone.
    if (isAnh)
        Picture(active);
    else if (isPatical)
        Particles(active);
    if (isSetDame) Damage(active);
    if (isTrai) Trail(active);
    if (isdan) Bullet(active);
}

void SetSkin::SetVoMayBay() { Picture(SkinActive()); }
void SetSkin::SetPatical() { Particles(SkinActive()); }
void SetSkin::SetDame() { Damage(SkinActive()); }
void SetSkin::SetTrai() { Trail(SkinActive()); }
void SetSkin::SetDan() { Bullet(SkinActive()); }

void SetSkin::Picture(bool active) {
    if (myimage) myimage->sprite = active ? anhskin : anhmacdinh;
}

void SetSkin::Particles(bool active) {
    if (patical1) patical1->SetActive(active);
    if (patical2) patical2->SetActive(!active);
}

// The bullet restores its damage when it goes back to the pool, so this applies once a flight.
void SetSkin::Damage(bool active) {
    if (move && active) move->damemage *= heSoDameSkin;
}

void SetSkin::Trail(bool active) {
    if (move && trail_) trail_->material = active ? xanh : vang;
}

void SetSkin::Bullet(bool active) {
    if (myrender) myrender->sprite = active ? skin_ : default_;
}
