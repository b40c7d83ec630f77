/*
 * Edits the save directly, clearing it or writing 1 to two tutorial keys.
 */
#include "devtools/MenuItems.h"

#include "platform/store/Store.h"

using namespace platform;

void MenuItems::NewMenuOption() { Store::DeleteAll(); }

void MenuItems::CompleteTutorial() {
    Store::SetInt("TutorialEndless", 1);
    Store::SetInt("TutorialBossLv4", 1);
}
