#include "screens/UIcontroler.h"

#include "progression/FormFighter.h"

void UIcontroler::OnCreate() {
    if (formFighter) formFighter->SetSpace_buy();
}
