/*
 * Stores the screen's width and height once, at the first frame.
 */
#include "screens/IPhoneX2.h"

#include "platform/device/Screen.h"

using namespace platform;

void IPhoneX2::OnFirstFrame() {
    width = Screen::width();
    height = Screen::height();
}
