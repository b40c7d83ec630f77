#pragma once

#include <array>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "screens/FormBase.h"

// The daily challenge: which of today's three runs (free, x2, x4) is next, its rewards by
// campaign progress, and the start of the run.
class FormDailyChalenger : public platform::Behaviour<FormDailyChalenger, FormBase> {
public:
    // The kind of the current run.
    enum class TypeResult { free = 0, x2 = 1, x4 = 2 };

    static constexpr int kFreeRun = 490;
    static constexpr int kPaidRun = 491;
    // Stage 3: no run left today.
    static constexpr int kStages = 4;

    platform::Ref<platform::GameObject> playVsBoss;
    std::array<platform::Ref<platform::GameObject>, 3> SymBolX2;
    std::array<platform::Ref<platform::GameObject>, 3> SymbolX4;
    std::array<platform::Ref<platform::Text>, kStages> description;
    std::array<platform::Ref<platform::GameObject>, 3> buttonsPlay;
    int TypeFormDailyChalenger = 0;
    // The rewards of each stage, indexed by "level_name".
    std::vector<int> cointFree, cointX2, cointX4;
    std::vector<int> gemFree, gemX2, gemX4;
    std::vector<int> cardFree, cardX2, cardX4;
    platform::Ref<platform::Text> txtCoin;
    platform::Ref<platform::Text> txtGem;
    platform::Ref<platform::Text> txtCard;
    int coin = 0;
    int gem = 0;
    int card = 0;
    TypeResult typeResult = TypeResult::free;

    FormDailyChalenger();

    void Open() override;
    // Home again.
    void Close() override;
    // The current stage's rewards at the current campaign progress.
    void ShowGift();
    void SetActivefalseObject();
    // Stage 0's start button.
    void StartFree();
    // Stage 1's or 2's start: the fighter choice comes first.
    void StartPaid(TypeResult kind);
    // Today's stage: the stored run count, clamped to 0..3.
    static int Stage();
};
