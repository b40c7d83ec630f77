/*
 * Measures the camera's aspect on creation and turns it into the scaler's width-or-height match
 * through a ladder of ratio bands. Without a camera the scaler is left untouched.
 */
#include "screens/FixResolutionCanvas.h"

#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasScaler.h"

using namespace platform;

void FixResolutionCanvas::OnCreate() { setWindowAspectRatio(); }

float FixResolutionCanvas::MatchFor(float r, float current) const {
    // The upper bounds are met in double precision on the single-precision ratio, so the
    // float nearest 0.56 lies above 0.56 and the one nearest 0.67 above 0.67.
    const double d = r;
    // The tests run in rising order, each relying on the ones before. A ratio of 0.45 takes
    // Factor919, 0.5625 lies between 0.56 and 0.57 and keeps current, 0.625 takes Factor1016, and
    // 0.75 still takes Factor34.
    if (r < 0.5f) return Factor919;
    if (r == 0.5f) return Factor918;
    if (d <= 0.56) return Factor916;
    if (d <= 0.57) return current;
    if (d <= 0.63) return Factor1016;
    if (d <= 0.67) return Factor23;
    if (d <= 0.75) return Factor34;
    return current;
}

void FixResolutionCanvas::setWindowAspectRatio() {
    if (!MainCam) {
        Log::Error("FixResolutionCanvas on \"", gameObject().name(), "\": no camera to measure");
        return;
    }
    _screenRatio = MainCam->aspect();
    char written[32];
    std::snprintf(written, sizeof written, "%.2f", static_cast<double>(_screenRatio));
    screenRatio = std::string(written).substr(0, 4);
    matchWoH = MatchFor(_screenRatio, matchWoH);
    if (auto* scaler = GetComponent<CanvasScaler>()) scaler->matchWidthOrHeight = matchWoH;
    Log::Debug("Screen :", _screenRatio, "---FACTOR ", matchWoH);
}
