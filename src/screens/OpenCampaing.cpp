/*
 * Calls Mokhoa on the level form one frame after each activation.
 */
#include "screens/OpenCampaing.h"

#include "screens/FormChosenLevel.h"

using namespace platform;

void OpenCampaing::OnActivate() { StartRoutine(PaintNextFrame()); }

Routine OpenCampaing::PaintNextFrame() {
    co_await NextFrame();
    if (formChosenLevel) formChosenLevel->Mokhoa();
}
