#include "screens/FormSaveMe.h"

#include "platform/tween/Tweens.h"

using namespace platform;

void FormSaveMe::Open() {
    FormBase::Open();
    transform().SetLocalScale(Vector3(0.0f, 0.0f, 0.0f));
    Tweens::Scale(transform(), 1.0f, 0.5f);
}

void FormSaveMe::Close() {
    transform().SetLocalScale(Vector3(0.0f, 0.0f, 0.0f));
    FormBase::Close();
}

void FormSaveMe::SetGoldHoiSinh(bool isCoin) { price = isCoin ? Price::coins : Price::gems; }

void FormSaveMe::UpdateCountDownTime(const std::string& text) {
    if (txtCountDown) txtCountDown->SetText(text);
}

void FormSaveMe::RewardCallBack() {}
