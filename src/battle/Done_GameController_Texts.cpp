// The titles the controller writes, made of the text table's words and numbers.
#include "battle/Done_GameController.h"

namespace {

// The text table's word for a title part.
std::string Word(const char* /*field*/) { return std::string(); }

}  // namespace

std::string Done_GameController::LevelTitle(int level) const { return Word("Level1") + std::to_string(level); }

std::string Done_GameController::ShopLevelText(int level) const { return Word("Level") + std::to_string(level); }

std::string Done_GameController::ShopWaveText(int waves) const { return Word("Sowave") + std::to_string(waves); }

std::string Done_GameController::EndlessText() const { return Word("ENDLESS"); }

std::string Done_GameController::BossTitle(int /*boss*/) const { return Word("NameBossInGame"); }

std::string Done_GameController::CombatPowerText() const { return Word("CombatPowerIngame"); }

std::string Done_GameController::ModeText(int difficulty, bool& named) const {
    static const char* const kNames[] = {"Ease", "Medium", "Hard"};
    named = difficulty >= 0 && difficulty < 3;
    return named ? Word("ModeInGame") + Word(kNames[difficulty]) : std::string();
}

std::string Done_GameController::TimeText(int seconds) const { return Word("TimeInGame") + std::to_string(seconds); }
