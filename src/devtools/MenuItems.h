#pragma once

// Developer commands for tooling; no screen reaches them.
class MenuItems {
public:
    // Forgets the whole save.
    static void NewMenuOption();
    // Marks both mode-unlock tutorials as seen.
    static void CompleteTutorial();
};
