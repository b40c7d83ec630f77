/*
 * Smooths the frame time in OnFrame and formats it in Line, which OnOverlay draws at 2% of the
 * screen height.
 */
#include "devtools/Dorv_FPS.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/render/Gui.h"

using namespace platform;

// Each frame closes a tenth of the gap: from 0, steady 0.02 s frames give 0.002, then 0.0038.
void Dorv_FPS::OnFrame() { deltaTime += (Time::deltaTime() - deltaTime) * 0.1f; }

std::string Dorv_FPS::Line() const {
    char text[64];
    const double ms = std::round(static_cast<double>(deltaTime) * 10000.0) / 10.0;  // halves away from zero
    if (deltaTime <= 0.0f) {
        std::snprintf(text, sizeof text, "%.1f ms (\u221E fps)", ms);
    } else {
        std::snprintf(text, sizeof text, "%.1f ms (%.0f fps)", ms, std::round(1.0 / static_cast<double>(deltaTime)));
    }
    return text;
}

void Dorv_FPS::OnOverlay() {
    const int h = (2 * Screen::height()) / 100;
    Gui::Label(Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(h)), Line(), h,
               Color::white());
}
