/*
 * Plays a looping demonstration of ten stages: the frame clock triggers a step every time more
 * than fireRate seconds have built up, and the step moves one shared counter on and redraws the
 * bar, level, combat power and price from it. The explanatory text is set apart from this, on
 * activation.
 */
#include "screens/TutorialCP.h"

#include <string>

#include "battle/Done_GameController.h"
#include "foundation/PopupPaper.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

using namespace platform;

void TutorialCP::OnActivate() {
    if (!Tutorial || !language) return;
    const PopupPaper& l = *language;
    Tutorial->SetText("<color=yellow>" + l.Fighter_CP + "</color>" + l.Fighter_CPDN + "\n<color=#61DFFFFF>" +
                      l.Each_CPDN + "</color> \n\n<color=yellow>" + l.total_CP + "</color>" + l.Total_CPDN +
                      "\n<color=#61DFFFFF>" + l.IncreaseCP + "</color> \n");
}

void TutorialCP::OnFrame() {
    CountDown2 += Time::deltaTime();
    if (CountDown2 > fireRate) Step();
}

void TutorialCP::Step() {
    CountDown2 = 0.0f;
    // Runs 0 to 9 and wraps, so the level reads 10/20 to 19/20 and never 20/20. At count 4, four
    // pieces are lit, the level is 14/20, CP1 9000, CP2 21000 and the coins 7000.
    count = count + 1 >= kSteps ? 0 : count + 1;
    if (Power_char) {
        Transform& bar = Power_char->transform();
        for (int i = 0; i < kPieces && i < bar.childCount(); ++i) {
            Transform& slot = *bar.GetChild(i);
            if (slot.childCount() > 0) slot.GetChild(0)->gameObject().SetActive(i < count);
        }
    }
    const std::string fighter = language ? language->Fighter_CP : std::string();
    const std::string total = language ? language->total_CP : std::string();
    if (Power_text) Power_text->SetText(std::to_string(count + 10) + "/20");
    if (CP1) CP1->SetText("<color=yellow>" + fighter + "</color>" + std::to_string(1500 * count + 3000));
    if (CP2) CP2->SetText("<color=yellow>" + total + "</color>" + std::to_string(1500 * count + 15000));
    if (coin) coin->SetText(std::to_string(500 * count + 5000));
    if (Done_GameController* c = Done_GameController::Current) c->PlaySound(c->coins);
}
