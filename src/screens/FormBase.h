#pragma once

#include "platform/core/Component.h"

// The base of every screen: opening shows its object, closing hides it.
class FormBase : public platform::Component {
public:
    virtual void Open();
    virtual void Close();
};
