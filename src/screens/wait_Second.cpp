/*
 * Delays the logo in a routine, so frames keep running during the wait.
 */
#include "screens/wait_Second.h"

#include "platform/core/GameObject.h"

using namespace platform;

Routine wait_Second::Wait() {
    co_await Seconds(kDelaySeconds);
    if (Logo) Logo->SetActive(true);
}
