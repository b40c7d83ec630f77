#include "screens/FormBase.h"

#include "platform/core/GameObject.h"

void FormBase::Open() { gameObject().SetActive(true); }

void FormBase::Close() { gameObject().SetActive(false); }
