#include "screens/Line_Reward.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"

using namespace platform;

void Line_Reward::OnFirstFrame() {
    line = GetComponent<LineRenderer>();
    if (!line) {
        Log::Error("Line_Reward on \"", gameObject().name(), "\": no line renderer");
        return;
    }
    line->sortingOrder = 6;
    line->SetPositionCount(kPoints);
}

void Line_Reward::OnFrame() {
    if (!line) return;
    for (int i = 0; i < static_cast<int>(Vitri.size()); ++i) {
        // The line refuses a point past its count with a log line, and a missing place
        // is scene data gone wrong: it is skipped rather than followed into a crash.
        if (Vitri[i]) line->SetPosition(i, Vitri[i]->transform().position());
    }
}
