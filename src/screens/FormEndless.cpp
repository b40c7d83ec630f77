#include "screens/FormEndless.h"

#include "platform/store/Store.h"
#include "platform/ui/NumberFormat.h"

using namespace platform;

void FormEndless::UpdateHighWave() {
    if (txtHighWave) txtHighWave->SetText(NumberFormat::Grouped(static_cast<int64_t>(Store::GetInt("highscore200"))));
}
