#include "progression/SetSkin.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/store/Store.h"
#include "progression/ControlSkin.h"
#include "weapons/Move_type0.h"

using namespace platform;

void SetSkin::OnCreate() {
    move = GetComponent<Move_type0>();
    myrender = GetComponent<SpriteRenderer>();
    trail_ = GetComponent<TrailRenderer>();
    if (!anhmacdinh.empty()) default_ = Sprite::Named(anhmacdinh);
    if (!anhskin.empty()) skin_ = Sprite::Named(anhskin);
}

bool SetSkin::SkinActive() const {
    if (!namePlayerPreftMoi.empty() && Store::HasKey(namePlayerPreftMoi)) return true;
    const ControlSkin* skins = ControlSkin::controlSkin;
    return skins && loaimaybay >= 0 && loaimaybay < static_cast<int>(skins->sohieuskinTamthoi.size()) &&
           skins->sohieuskinTamthoi[loaimaybay] == 1;
}

void SetSkin::OnActivate() {
    const bool active = SkinActive();
    // The bullet restores its damage when it goes back to the pool, so this applies once a flight.
    if (isSetDame && move && active) move->damemage *= heSoDameSkin;
    if (isTrai && move && trail_) trail_->material = active ? xanh : vang;
    if (isdan && myrender) myrender->sprite = active ? skin_ : default_;
}
