/*
 * Runs a light over the child dots by repeating a timed call, each call starting a routine that
 * lights the dot at count, waits one step and moves count on. Past the last dot it returns to 0
 * and all dots darken.
 */
#include "screens/duongnoi.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {

Image* DotImage(const Transform& t, int i) {
    if (i < 0 || i >= t.childCount()) return nullptr;
    return t.GetChild(i)->gameObject().GetComponent<Image>();
}

}  // namespace

void duongnoi::OnCreate() { a = transform().childCount(); }

void duongnoi::lunglinh() {
    CancelCall("Trunggian");
    CallRepeating("Trunggian", 0.0f, time, [this] { Trunggian(); });
}

void duongnoi::toimau() {
    CancelCall("Trunggian");
    // A step under way would move the light on after the reset.
    StopAllRoutines();
    SetAll(kDark);
    count = 0;
}

void duongnoi::Binhthuong() { SetAll(kNormal); }

void duongnoi::Trunggian() {
    // No step is started while the component is inactive or disabled.
    if (isActiveAndEnabled()) StartRoutine(nhapnhay());
}

Routine duongnoi::nhapnhay() {
    SetAlpha(count, kLit);
    if (count > kTail - 1) {
        // Needs eleven dots behind the light. At count 11, dot 10 gets 245, dot 9 gets 225, down
        // to 45 for dot 0, which equals kDark.
        for (int k = 1; k <= kTail; ++k) SetAlpha(count - k, 245.0f - 20.0f * static_cast<float>(k - 1));
    }
    co_await Seconds(time);
    ++count;
    if (count >= a) {
        count = 0;
        SetAll(kDark);
    }
}

float duongnoi::AlphaOf(int i) const {
    const Image* image = DotImage(transform(), i);
    return image ? image->alpha() * 255.0f : 0.0f;
}

void duongnoi::SetAlpha(int i, float alpha) {
    if (Image* image = DotImage(transform(), i)) image->SetColor(Color(1.0f, 1.0f, 225.0f / 255.0f, alpha / 255.0f));
}

void duongnoi::SetAll(float alpha) {
    for (int i = 0; i < transform().childCount(); ++i) SetAlpha(i, alpha);
}
