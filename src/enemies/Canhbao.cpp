/*
 * CanhBao picks a test by the controller's mode, the test looks the stored number up in a table,
 * and a match starts the flashing routine. A number found in no table does nothing. With no
 * controller, neither test runs.
 */
#include "enemies/Canhbao.h"

#include "battle/Done_GameController.h"
#include "platform/audio/AudioSource.h"

using namespace platform;

namespace {

// The index here also selects the sign: 33 stands at index 3 and flashes nguyhiemObj[3].
constexpr int kEndlessNumbers[] = {18, 19, 30, 33, 37};
constexpr int kCampaignNumbers[] = {19, 22, 34, 36, 37, 45, 46, 47};

}  // namespace

void Canhbao::SetSoHieuWave(int NoWay) { sohieu = NoWay; }

void Canhbao::CanhBao() {
    if (sohieu == 0) return;
    Done_GameController* c = controller.get() ? controller.get() : Done_GameController::Current;
    const bool endless = c && c->typePlay == TypePlay::endless;
    if (endless) Nguyhiem(sohieu);
    // Outside endless mode the warning is given at difficulty 0 only.
    if (c && c->difficulty == 0 && !endless) NguyhiemCampaign(sohieu);
}

void Canhbao::Nguyhiem(int stt) {
    for (int i = 0; i < static_cast<int>(std::size(kEndlessNumbers)); ++i)
        if (kEndlessNumbers[i] == stt) {
            StartRoutine(Flash(nguyhiemObj[i]));
            return;
        }
}

void Canhbao::NguyhiemCampaign(int number) {
    for (int n : kCampaignNumbers)
        if (n == number) {
            StartRoutine(Flash(warningObject));
            return;
        }
}

Routine Canhbao::Flash(Ref<GameObject> sign) {
    Done_GameController* c = controller.get() ? controller.get() : Done_GameController::Current;
    if (c && c->warning) c->warning->Play();
    for (int i = 0; i < kBlinks; ++i) {
        if (sign) sign->SetActive(true);
        co_await Seconds(kBlink);
        if (sign) sign->SetActive(false);
        co_await Seconds(kBlink);
    }
    // Cleared after ten blinks of 0.2 s on and 0.2 s off, about 4 s, so the same number does not
    // warn again.
    sohieu = 0;
}
