#pragma once

#include "platform/core/Component.h"

// One kind of lucky box. So far only its opening after a rewarded video, counted.
class OpenLuckyBox : public platform::Behaviour<OpenLuckyBox> {
  public:
    int openedByVideo = 0;
    // The box opened by rewarded video 12 + kind.
    void ByVideo();
};
