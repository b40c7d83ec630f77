/*
 * Forwards static screen calls to the current world's ScreenState module, so each world keeps its
 * own size.
 */
#include "platform/device/Screen.h"

#include "platform/core/World.h"
#include "platform/device/ScreenState.h"

namespace platform {

int Screen::width() { return World::Current().Module<ScreenState>().width; }
int Screen::height() { return World::Current().Module<ScreenState>().height; }
float Screen::dpi() { return World::Current().Module<ScreenState>().dpi; }
void Screen::SetSize(int width, int height) {
    auto& s = World::Current().Module<ScreenState>();
    // SetSize(0, 720) stores 1 x 720, so neither side becomes zero.
    s.width = width > 0 ? width : 1;
    s.height = height > 0 ? height : 1;
}

}  // namespace platform
