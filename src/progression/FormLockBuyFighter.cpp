/*
 * Closes the popup and, if every link to it is set, also hides the boss form's dark background.
 */
#include "progression/FormLockBuyFighter.h"

#include "screens/FormBoss.h"
#include "screens/UIcontroler.h"

void FormLockBuyFighter::Close() {
    FormBase::Close();
    if (uIcontroler && uIcontroler->formBoss && uIcontroler->formBoss->dark_background)
        uIcontroler->formBoss->dark_background->SetActive(false);
}
