/*
 * Gives the child icons their pictures, then animates them from a start point to their counters.
 * The Set overloads must come before Run, because Run picks an icon's target by comparing the
 * picture it shows with the coin and gem pictures. Run queues two moves per icon, and the end of
 * the last icon's second move calls KetThuc, which hides the icons and returns them to the start.
 */
#include "progression/HieuUngNhanQua.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {

Image* IconImage(Transform& parent, int i) {
    Transform* child = parent.GetChild(i);
    return child ? child->gameObject().GetComponent<Image>() : nullptr;
}

}  // namespace

void HieuUngNhanQua::Set(const std::vector<std::string>& pictures) {
    const int n = static_cast<int>(pictures.size());
    if (n < 1 || n > 6) return;
    // Icon index at which each picture starts; the last picture runs to the last icon.
    static const int starts[6][6] = {{0}, {0, 3}, {0, 2, 4}, {0, 2, 4, 5}, {0, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}};
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i) {
        // With 4 pictures the starts are 0, 2, 4, 5, so icon 3 passes 0 and 2 and ends with p = 1.
        // The loop stops at n, so the zeros that pad the shorter rows are not read.
        int p = 0;
        for (int k = 0; k < n; ++k)
            if (i >= starts[n - 1][k]) p = k;
        if (Image* image = IconImage(t, i)) image->sprite = pictures[p];
    }
}

void HieuUngNhanQua::Set(const std::string& picture) {
    Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (Image* image = IconImage(t, i)) image->sprite = picture;
}

std::string HieuUngNhanQua::IconPicture(int i) const {
    const Transform& t = transform();
    if (i < 0 || i >= t.childCount()) return {};
    const Image* image = t.GetChild(i)->gameObject().GetComponent<Image>();
    return image ? image->sprite : std::string();
}

void HieuUngNhanQua::Run() {
    Transform& t = transform();
    const Vector3 start = diemdau ? diemdau->position() : t.position();
    // The targets are read once, now.
    const Vector3 toCoin = coin1 ? coin1->position() : start;
    const Vector3 toGem = gem1 ? gem1->position() : start;
    const Vector3 toEnd = diemcuoi ? diemcuoi->position() : start;
    const int count = t.childCount();
    // The callbacks run after Run has returned, so they test this reference before touching the
    // object.
    const Ref<HieuUngNhanQua> self(this);
    for (int i = 0; i < count; ++i) {
        Transform& icon = *t.GetChild(i);
        icon.gameObject().SetActive(true);
        icon.SetPosition(start);
        const float rx = Random::Range(-1.5f, 1.5f);
        const float ry = Random::Range(-1.5f, 1.5f);
        // Icon 5 starts at 0.5 s, ends its 0.7 s burst at 1.2 s and lands at 1.4 s. The highest
        // index lands last, so its completion can close the whole effect.
        const float delay = 0.1f * static_cast<float>(i);
        Tweens::Move(icon, Vector3(rx, start.y + ry, 0), 0.7f).SetDelay(delay).SetUnscaled();
        const std::string picture = IconPicture(i);
        const Vector3 target = !coin.empty() && picture == coin ? toCoin : !gem.empty() && picture == gem ? toGem : toEnd;
        const bool last = i == count - 1;
        Tweens::Move(icon, target, 0.2f).SetDelay(delay + 0.7f).SetUnscaled().OnComplete([self, last] {
            if (!self) return;
            if (last)
                self->KetThuc();
            else if (self->nhac)
                self->nhac->Play();
        });
    }
}

void HieuUngNhanQua::KetThuc() {
    if (partical) partical->SetActive(false);
    if (cumHieuUng) cumHieuUng->SetActive(false);
    Transform& t = transform();
    const Vector3 start = diemdau ? diemdau->position() : t.position();
    for (int i = 0; i < t.childCount(); ++i) {
        Transform& icon = *t.GetChild(i);
        icon.gameObject().SetActive(false);
        icon.SetPosition(start);
    }
}
