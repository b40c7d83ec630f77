/*
 * Plays a banner for one of four entries: two texts slide across in three timed moves while two
 * images flash. ShowEffectVip stops old tweens, resets the entry through Idle, queues all three
 * steps at once with growing delays, and starts a routine that resets the entry at the end. Every
 * position is an offset from a home position that TakeHomes stores, so repeated plays start from
 * the same place. Setting Run plays entry TypeEfect on the next frame.
 */
#include "screens/SystemEffectVip.h"

#include <cmath>
#include <string>

#include "foundation/PopupPaper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/tween/Tweens.h"
#include "progression/Control_VipSystem.h"

using namespace platform;

namespace {

const Vector3 kLeft(-1.0f, 0.0f, 0.0f);
const Vector3 kRight(1.0f, 0.0f, 0.0f);

Text* First(const std::vector<Ref<Text>>& texts) { return texts.empty() ? nullptr : texts[0].get(); }

void Show(Graphic* g, bool on) {
    if (g) g->gameObject().SetActive(on);
}

// A colour tween of a flash image, tied to it so a replay can stop it.
void Flash(Image* image, const Color& to, float seconds, float delay) {
    if (!image) return;
    Ref<Image> target(image);
    // The getter and setter run long after this call returns, so they hold a Ref and test it each
    // time instead of keeping the raw pointer.
    Tweens::To([target] { return target ? target->color() : Color::clear(); },
               [target](const Color& c) {
                   if (target) target->SetColor(c);
               },
               to, seconds)
        .SetDelay(delay)
        .SetTarget(*image);
}

void MoveTo(Text* text, const Vector3& to, float seconds, float delay) {
    if (!text) return;
    Tweens::Move(text->transform(), to, seconds).SetDelay(delay).SetTarget(*text);
}

// Stops what an earlier play of the entry still has running or waiting.
void KillTweens(const EachEffectVip& e) {
    for (const auto* texts : {&e.TextUp, &e.TextDown})
        for (const auto& t : *texts)
            if (t) Tweens::KillTarget(*t);
    if (e.Bgr_effect) Tweens::KillTarget(*e.Bgr_effect);
    if (e.Image2) Tweens::KillTarget(*e.Image2);
}

}  // namespace

void SystemEffectVip::TakeHomes() {
    if (homesTaken_) return;
    homesTaken_ = true;
    for (EachEffectVip& e : EachVip) {
        if (Text* up = First(e.TextUp)) e.PositionUp = up->transform().position();
        if (Text* down = First(e.TextDown)) e.PositionDown = down->transform().position();
    }
}

void SystemEffectVip::OnFirstFrame() {
    TakeHomes();
    for (int i = 0; i < kEntries; ++i) Idle(i);
}

void SystemEffectVip::OnFrame() {
    if (!Run) return;
    // Cleared before the play, so one request gives one banner.
    Run = false;
    ShowEffectVip(TypeEfect);
}

void SystemEffectVip::IDLE_ALL() {
    for (int i = 0; i < kEntries; ++i) Idle(i);
}

// Puts one entry in its waiting state: images transparent and hidden, the upper text ScaleMove to
// the left of home, the lower one as far to the right. With home x at 0 and ScaleMove 500 they
// wait at -500 and 500.
void SystemEffectVip::Idle(int Type) {
    if (Type < 0 || Type >= kEntries) return;
    // A play can be asked for before OnFirstFrame, so the homes are also taken here, ahead of the
    // first move.
    TakeHomes();
    EachEffectVip& e = EachVip[static_cast<size_t>(Type)];
    for (Image* image : {e.Bgr_effect.get(), e.Image2.get()})
        if (image) {
            image->SetColor(Color(0.0f, 0.0f, 0.0f, 0.0f));
            Show(image, false);
        }
    const float move = static_cast<float>(ScaleMove);
    if (Text* up = First(e.TextUp)) {
        up->transform().SetPosition(e.PositionUp + kLeft * move);
        Show(up, false);
    }
    if (Text* down = First(e.TextDown)) {
        down->transform().SetPosition(e.PositionDown + kRight * move);
        Show(down, false);
    }
    SetText(Type);
}

void SystemEffectVip::SetText(int Type) {
    // Benefit codes by entry: entry 0 looks up 8, entry 3 looks up 9. An out-of-range type leaves
    // convertID as it was and writes no text.
    static constexpr int kCodes[kEntries] = {8, 6, 4, 9};
    if (Type >= 0 && Type < kEntries) convertID = kCodes[Type];
    Control_VipSystem* vip = vipSystem ? vipSystem.get() : Control_VipSystem::Current;
    int amount = 0;
    if (vip) {
        // Entry 1 is a multiplier shown as a percentage gain: 1.25 gives (1.25 - 1) * 100 = 25, so
        // the text starts with "+25". The other entries use the whole number as it is.
        if (Type == 1)
            // Rounded half to even, as the default rounding mode does.
            amount = static_cast<int>(std::nearbyint((vip->BenefitFloat(convertID) - 1.0f) * 100.0f));
        else
            amount = vip->BenefitInt(convertID);
    }
    if (Type < 0 || Type >= kEntries) return;
    std::string name;
    std::string common;
    if (language) {
        if (static_cast<size_t>(Type) < language->vipEffectUp.size()) name = language->vipEffectUp[static_cast<size_t>(Type)];
        common = language->VipEffect;
    }
    const std::string upper = "+" + std::to_string(amount) + name;
    EachEffectVip& e = EachVip[static_cast<size_t>(Type)];
    // The first two texts of each list get the same words, though only the first is moved and
    // shown by the steps.
    for (size_t i = 0; i < 2; ++i) {
        if (i < e.TextUp.size() && e.TextUp[i]) e.TextUp[i]->SetText(upper);
        if (i < e.TextDown.size() && e.TextDown[i]) e.TextDown[i]->SetText(common);
    }
}

void SystemEffectVip::ShowEffectVip(int Type) {
    if (Type < 0 || Type >= kEntries) return;
    // A replay can cut into a running banner. Its tweens must end before Idle places the texts, or
    // they would go on pulling them away from the start.
    KillTweens(EachVip[static_cast<size_t>(Type)]);
    Idle(Type);
    showStep1(Type);
    showStep2(Type);
    showStep3(Type);
    RoutineHandle& pending = iddleSt[static_cast<size_t>(Type)];
    // The reset still pending from an earlier play would otherwise hide the new banner midway.
    if (pending) StopRoutine(pending);
    pending = StartRoutine(Idle2(Type));
}

// Entrance, lasting Time1: the images go to opaque white while the upper text slides from
// ScaleMove to ScaleMid left of home and the lower one mirrors it on the right.
void SystemEffectVip::showStep1(int Type) {
    EachEffectVip& e = EachVip[static_cast<size_t>(Type)];
    for (Image* image : {e.Bgr_effect.get(), e.Image2.get()}) {
        Show(image, true);
        Flash(image, Color(1.0f, 1.0f, 1.0f, 1.0f), Time1, 0.0f);
    }
    Text* up = First(e.TextUp);
    Text* down = First(e.TextDown);
    Show(up, true);
    Show(down, true);
    MoveTo(up, e.PositionUp + kLeft * ScaleMid, Time1, 0.0f);
    MoveTo(down, e.PositionDown + kRight * ScaleMid, Time1, 0.0f);
}

// Slow middle part, delayed by Time1: the texts drift through home to ScaleMid on the other side.
// The fade takes five times Time2, so with Time1 = 0.3 and Time2 = 1 it would last until 5.3 s.
void SystemEffectVip::showStep2(int Type) {
    EachEffectVip& e = EachVip[static_cast<size_t>(Type)];
    for (Image* image : {e.Bgr_effect.get(), e.Image2.get()}) Flash(image, Color(0.0f, 0.0f, 0.0f, 0.0f), 5.0f * Time2, Time1);
    MoveTo(First(e.TextUp), e.PositionUp + kRight * ScaleMid, Time2, Time1);
    MoveTo(First(e.TextDown), e.PositionDown + kLeft * ScaleMid, Time2, Time1);
}

// Exit, delayed by both earlier parts: the texts leave on the side opposite to where they came in.
// With times of 0.3, 1 and 0.3 it runs from 1.3 s to 1.6 s, when Idle2 resets the entry.
void SystemEffectVip::showStep3(int Type) {
    EachEffectVip& e = EachVip[static_cast<size_t>(Type)];
    const float move = static_cast<float>(ScaleMove);
    MoveTo(First(e.TextUp), e.PositionUp + kRight * move, Time3, Time1 + Time2);
    MoveTo(First(e.TextDown), e.PositionDown + kLeft * move, Time3, Time1 + Time2);
}

Routine SystemEffectVip::Idle2(int Type) {
    co_await Seconds(Time1 + Time2 + Time3);
    // The reset cuts off the flash's longer fade, and a move ending this same frame must not
    // write after it.
    KillTweens(EachVip[static_cast<size_t>(Type)]);
    Idle(Type);
}
