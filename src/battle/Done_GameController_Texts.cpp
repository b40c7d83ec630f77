// The titles the controller writes, made of the text table's words and numbers.
#include "battle/Done_GameController.h"

#include "foundation/PopupPaper.h"

namespace {

// A word of the text table, empty without one.
std::string Word(const PopupPaper* language, std::string PopupPaper::*field) {
    return language ? language->*field : std::string();
}

// A word that leads a number or a name: a space keeps them apart unless the word ends in one.
std::string Lead(const PopupPaper* language, std::string PopupPaper::*field) {
    std::string word = Word(language, field);
    if (!word.empty() && word.back() != ' ') word += ' ';
    return word;
}

}  // namespace

std::string Done_GameController::LevelTitle(int level) const {
    return Lead(language, &PopupPaper::Level1) + std::to_string(level);
}

std::string Done_GameController::ShopLevelText(int level) const {
    return Lead(language, &PopupPaper::Level) + std::to_string(level);
}

std::string Done_GameController::ShopWaveText(int waves) const {
    return Lead(language, &PopupPaper::Sowave) + std::to_string(waves);
}

std::string Done_GameController::EndlessText() const { return Word(language, &PopupPaper::ENDLESS); }

std::string Done_GameController::BossTitle(int boss) const {
    std::string name;
    if (language && boss >= 0 && boss < static_cast<int>(language->NameBoss.size())) name = language->NameBoss[boss];
    return Lead(language, &PopupPaper::NameBossInGame) + name;
}

std::string Done_GameController::CombatPowerText() const { return Word(language, &PopupPaper::CombatPowerIngame); }

std::string Done_GameController::ModeText(int difficulty, bool& named) const {
    static std::string PopupPaper::*const kNames[] = {&PopupPaper::Ease, &PopupPaper::Medium, &PopupPaper::Hard};
    named = difficulty >= 0 && difficulty < 3;
    return named ? Lead(language, &PopupPaper::ModeInGame) + Word(language, kNames[difficulty]) : std::string();
}

std::string Done_GameController::TimeText(int seconds) const {
    return Lead(language, &PopupPaper::TimeInGame) + std::to_string(seconds);
}
