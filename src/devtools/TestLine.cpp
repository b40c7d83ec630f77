/*
 * Drives the texture's x offset and x scale from total time; with heso 0.5 the offset is 5 at ten
 * seconds.
 */
#include "devtools/TestLine.h"

#include "platform/core/Time.h"

using namespace platform;

void TestLine::OnFrame() {
    if (!line) return;
    const float now = static_cast<float>(Time::time());
    line->material.SetTextureOffset("_MainTex", Vector2(now * heso, 0.0f));
    line->material.SetTextureScale("_MainTex", Vector2(now * heso2, 1.0f));
}
