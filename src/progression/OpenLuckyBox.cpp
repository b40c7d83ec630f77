#include "progression/OpenLuckyBox.h"

void OpenLuckyBox::ByVideo() {
    ++openedByVideo;
}
