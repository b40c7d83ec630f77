#include "screens/FormEndless.h"

#include <string>

#include "platform/store/Store.h"

using namespace platform;

void FormEndless::UpdateHighWave() {
    if (txtHighWave) txtHighWave->SetText(std::to_string(Store::GetInt("highscore200")));
}
