#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

class FormTranformer;

// The transformer card draw: 30 gems a draw, two draws a day, one card of a random kind,
// the rarer kinds less often.
class FormCardTransform : public platform::Behaviour<FormCardTransform, FormBase> {
public:
    static constexpr int kDrawsPerDay = 2;
    static constexpr int kGemsPerDraw = 30;

    platform::Ref<FormTranformer> formTranformer;
    platform::Ref<platform::GameObject> menuHome;
    platform::Ref<platform::Image> imgBtnOpenByGem;
    std::string sprGreen = "button";
    std::string sprGray = "button locked grey";
    platform::Ref<platform::Text> txtUpdateCardOpenByGem;
    // The card just drawn: its key and its kind 0..6.
    std::string nameCard;
    int idCard = 0;

    FormCardTransform();

    void Open() override;
    void Close() override;
    // The draw button.
    void OpenByGem();
    void ResetCardOpenNewDay();
    // The kind a roll of 0..99 gives.
    static int KindOfRoll(int r);

private:
    void UpdateCountTimeOpenEachDay();
    void OpenPopUpCannotOpen();
    void OpenGift();
    void RandomTypeCard();
};
