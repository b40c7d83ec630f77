/*
 * Lets the player pick a fighter for a paid daily run and then hands that fighter to the running
 * game. Open selects fighter 0 and dresses the previews by the run kind held in dailyChalenger.
 * ChosenFigter records the choice, and StartGame launches a routine that starts the level, waits,
 * and applies the choice last.
 */
#include "screens/FormChosenFighterDailyChallenger.h"

#include "battle/Done_GameController.h"
#include "foundation/LocalizationManager.h"
#include "progression/FormFighter.h"
#include "screens/FormDailyChalenger.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace {

std::string Localized(const std::string& key) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(key) : key;
}

}  // namespace

void FormChosenFighterDailyChallenger::Open() {
    FormBase::Open();
    if (AllMini) AllMini->SetActive(true);
    // This also plays the click sound, as every call of ChosenFigter does when there is a
    // controller.
    ChosenFigter(0);
    if (!dailyChalenger) return;
    using TR = FormDailyChalenger::TypeResult;
    const TR kind = dailyChalenger->typeResult;
    if (kind == TR::free) return;
    if (txtStartWithFighter) txtStartWithFighter->SetText(Localized(kind == TR::x4 ? "ChooseTheTransformer" : "ChooseTheFighter"));
    for (int i = 0; i < static_cast<int>(skeletonGraphics.size()); ++i) {
        SkeletonGraphic* g = skeletonGraphics[i].get();
        // Animation and skin are set before Initialize(true) so that it builds with them; preview
        // 0 gets the skin "nm_1_01".
        if (!g) continue;
        g->startingAnimation = kind == TR::x4 ? "idle_3" : "idle_1";
        g->initialSkinName = "nm_" + std::to_string(i + 1) + "_01";
        g->Initialize(true);
    }
}

void FormChosenFighterDailyChallenger::SetDefault() {
    if (AllMini) AllMini->SetActive(true);
    ChosenFigter(0);
}

void FormChosenFighterDailyChallenger::ChosenFigter(int n) {
    noChosenFighter = n;
    if (controller) controller->PlaySound(controller->click);
    for (int i = 0; i < static_cast<int>(chosenFighter.size()); ++i)
        if (chosenFighter[i]) chosenFighter[i]->sprite = i == n ? green : blue;
}

void FormChosenFighterDailyChallenger::StartGame() { StartRoutine(TrungGianMiniShop()); }

Routine FormChosenFighterDailyChallenger::TrungGianMiniShop() {
    Done_GameController* c = Done_GameController::Current;
    if (!c) co_return;
    // The game may go away during the wait, so it is held in a Ref and tested again before use.
    Ref<Done_GameController> game(c);
    game->Khoidong();
    if (AllMini) AllMini->SetActive(false);
    co_await Seconds(2.1f);
    if (!game) co_return;
    game->mang += 1;
    const FormFighter* fighters = game->UIcontrol ? game->UIcontrol->formFighter.get() : nullptr;
    // The choice is read after the 2.1 seconds. An index outside strength_player leaves dan
    // unchanged but is still passed on below.
    const int n = noChosenFighter;
    if (fighters && n >= 0 && n < static_cast<int>(fighters->strength_player.size()))
        game->dan = fighters->strength_player[n].max_LimitLv;
    game->Translate_Type_Player(n);
    if (AllMini) AllMini->SetActive(true);
    FormBase::Close();
}
