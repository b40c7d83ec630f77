/*
 * Places five scene objects by world position: SetPositionText and SetBtnPosition bring them to an
 * anchor, and Close sends them all to kParked. The overloads with a time wait in a routine and
 * then call the immediate ones.
 */
#include "services/FormAchievementGoogle.h"

using namespace platform;

namespace {

const Vector3 kParked(1000.0f, 1000.0f, 1000.0f);

void MoveTo(const Ref<Transform>& item, const Vector3& at) {
    // An unset link is skipped, so a scene may leave out some of the five.
    if (item) item->SetPosition(at);
}

}  // namespace

void FormAchievementGoogle::Open() { FormBase::Open(); }

void FormAchievementGoogle::Close() {
    FormBase::Close();
    for (const Ref<Transform>* item : {&LeaderboardGPS, &SignInRank, &RankText2, &RankText1, &RankText})
        MoveTo(*item, kParked);
}

void FormAchievementGoogle::SetPositionText(Transform& anchor) {
    const Vector3 at = anchor.position();
    for (const Ref<Transform>* item : {&SignInRank, &RankText2, &RankText1, &RankText}) MoveTo(*item, at);
}

void FormAchievementGoogle::SetBtnPosition(Transform& anchor) { MoveTo(LeaderboardGPS, anchor.position()); }

void FormAchievementGoogle::SetPositionText(Transform& anchor, float time) {
    StartRoutine(Delay1(Ref<Transform>(&anchor), time));
}

void FormAchievementGoogle::SetBtnPosition(Transform& anchor, float time) {
    StartRoutine(Delay2(Ref<Transform>(&anchor), time));
}

Routine FormAchievementGoogle::Delay1(Ref<Transform> anchor, float time) {
    co_await Seconds(time);
    // The anchor may be destroyed during the wait; then nothing is moved.
    if (anchor) SetPositionText(*anchor);
}

Routine FormAchievementGoogle::Delay2(Ref<Transform> anchor, float time) {
    co_await Seconds(time);
    if (anchor) SetBtnPosition(*anchor);
}
