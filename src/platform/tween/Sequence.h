#pragma once

#include <functional>

#include "platform/tween/Tween.h"

namespace platform {

// A timeline of tweens and callbacks that plays as one tween: its delay, loops, ease, id and
// callbacks are its own, and the tweens placed in it are driven by it alone. A tween placed in
// a sequence must not have started yet and is set up before it is placed (its delay and laps fix
// its length on the timeline); each takes its start value when the timeline reaches it.
// Sequences ease linearly unless told otherwise.
//   Sequence s = Tweens::NewSequence();
//   s.Append(Tweens::Move(t, a, 1)).Join(Tweens::Scale(t, 2.0f, 1)).AppendInterval(0.5f)
//    .AppendCallback([&] { ... });
class Sequence : public Tween {
public:
    Sequence() = default;

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // Together with the tween placed last.
    Sequence& Join(const Tween& tween);
    // At `time` seconds from the start of the timeline.
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Shifts everything already placed later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float time, std::function<void()> fn);

private:
    friend class TweenRunner;
    using Tween::Tween;
};

}  // namespace platform
