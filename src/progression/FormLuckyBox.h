#pragma once

#include "screens/FormBase.h"

// The lucky boxes. So far their refresh.
class FormLuckyBox : public platform::Behaviour<FormLuckyBox, FormBase> {
public:
    // Refreshes the videos still needed and the gem prices; so far there are no boxes.
    void UpdateVideoBox();
};
