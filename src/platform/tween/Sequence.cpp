/*
 * Each builder resolves the handle to its record, passes the runner that record with a time to
 * place at, and returns the same sequence for chaining. When the record is gone the call changes
 * nothing.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/TweenRecord.h"
#include "platform/tween/TweenRunner.h"

namespace platform {

Sequence& Sequence::Append(const Tween& tween) {
    // The end is read from the record on each call, so the order of calls in a chain matters.
    if (TweenRecord* s = record()) runner()->Insert(*s, s->duration, tween, false);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // The last argument is what sets this apart from Insert at time 0.
    if (TweenRecord* s = record()) runner()->Insert(*s, 0.0f, tween, true);
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (TweenRecord* s = record()) runner()->Insert(*s, time, tween, false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenRecord* s = record()) runner()->AppendInterval(*s, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenRecord* s = record()) runner()->PrependInterval(*s, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (TweenRecord* s = record()) runner()->InsertCallback(*s, s->duration, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
    if (TweenRecord* s = record()) runner()->InsertCallback(*s, time, std::move(fn));
    return *this;
}

}  // namespace platform
