// Wave titles, enemy looks and the binding of a formation to its kind.
#include "battle/Done_GameController.h"

#include "battle/EnemyLevel1_2.h"
#include "battle/SetupColorToEnemy.h"
#include "battle/taothienthach.h"
#include "enemies/Type_Of_Wave.h"
#include "foundation/PopupPaper.h"
#include "leveldata/ImportXML.h"
#include "platform/core/Log.h"
#include "progression/ControlSkin.h"
#include "screens/Controler_Alpha.h"
#include "screens/FormBoss.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace {

constexpr const char* kWho = "Wave looks: ";

// The pointer to member lets one null check on the text table serve each label. Without a table
// the result is an empty string, so the titles are still assembled from their numbers and
// separators.
std::string Word(const PopupPaper* language, std::string PopupPaper::*field) {
    return language ? language->*field : std::string();
}

bool TestFlight() { return ControlSkin::controlSkin && ControlSkin::controlSkin->isTestSkin; }

}  // namespace

// Without a text table the name is silently empty. An index outside the table also gives an empty
// name, but logs a warning. Callers can therefore append the result to a title unchecked.
std::string Done_GameController::BossName(int boss) const {
    if (!language) return {};
    if (boss < 0 || boss >= static_cast<int>(language->NameBoss.size())) {
        Log::Warning(kWho, "the text table names no boss ", boss, "; its title shows no name");
        return {};
    }
    return language->NameBoss[boss];
}

// lv and wave count from zero and are shown from one, while sowave is already a total. With lv 0
// and sowave 5, wave 0 reads as the text for level 1, then " - ", the wave word and "1/5"; wave 2
// reads as the wave word and "3/5". A test flight is checked first, so it wins over boss mode.
void Done_GameController::SetName(Text& mytext, int lv, int wave, int sowave) {
    const std::string WAVE = Word(language, &PopupPaper::WAVE);
    const std::string of = "/" + std::to_string(sowave);
    if (TestFlight()) {
        mytext.SetText(wave == 0 ? Word(language, &PopupPaper::TestFighter1) : WAVE + std::to_string(wave + 1) + of);
    } else if (typePlay == TypePlay::boss) {
        // In boss mode the name comes from the boss form's current choice, not from lv or wave. If
        // the form is absent, index 0 is used.
        mytext.SetText(BossName(UIcontrol && UIcontrol->formBoss ? UIcontrol->formBoss->showing_boss : 0));
    } else if (wave == 0) {
        mytext.SetText(ShopLevelText(lv + 1) + " - " + WAVE + "1" + of);
    } else {
        mytext.SetText(WAVE + std::to_string(wave + 1) + of);
    }
}

// NoBoss counts only outside boss mode, where the boss form's choice takes its place. In a test
// flight the text is left exactly as the caller set it.
void Done_GameController::SetNameBoss(Text& mytext, int lv, int wave, int sowave, int NoBoss) {
    if (TestFlight()) return;
    if (typePlay == TypePlay::boss) {
        mytext.SetText(BossName(UIcontrol && UIcontrol->formBoss ? UIcontrol->formBoss->showing_boss : 0));
        return;
    }
    const std::string WAVE = Word(language, &PopupPaper::WAVE);
    const std::string tail = "/" + std::to_string(sowave) + ": " + BossName(NoBoss);
    if (wave == 0)
        mytext.SetText(ShopLevelText(lv + 1) + " - " + WAVE + "1" + tail);
    else
        mytext.SetText(WAVE + std::to_string(wave + 1) + tail);
}

// Just the first wave's title gets the Ready and Go sources. When the wave information is absent
// both are set to empty references, so whatever the title carried before is dropped.
void Done_GameController::SetSound(GameObject& title, int /*lv*/, int wave, int /*sowave*/) {
    if (wave != 0) return;
    auto* readyGo = title.GetComponent<Controler_Alpha>();
    if (!readyGo) {
        Log::Error(kWho, "the title \"", title.name(), "\" has no Ready/Go; the first wave starts silent");
        return;
    }
    readyGo->Ready = thongtinwave ? thongtinwave->Ready : Ref<AudioSource>();
    readyGo->Go = thongtinwave ? thongtinwave->Go : Ref<AudioSource>();
}

// Both indices are zero-based; the log shows them plus one. The result points into the table's own
// vectors, so it must not be kept across a change to their size. Null tells the callers to leave
// the spawner as it is.
const XEPCHUAN* Done_GameController::WaveLooks(int level, int wave) const {
    const SetupColorToEnemy* table = instantSetupColor;
    if (!table) {
        Log::Error(kWho, "there is no look table; level ", level + 1, " wave ", wave + 1, " keeps the template look");
        return nullptr;
    }
    // The order matters: level is proven in range before eachLevel[level] is read for its wave
    // count.
    if (level < 0 || level >= static_cast<int>(table->eachLevel.size()) || wave < 0 ||
        wave >= static_cast<int>(table->eachLevel[level].Wave.size())) {
        Log::Error(kWho, "the look table has no level ", level + 1, " wave ", wave + 1,
                   "; the wave keeps the template look");
        return nullptr;
    }
    return &table->eachLevel[level].Wave[wave];
}

// WaveLooks has already logged a missing entry, so this just returns and leaves both fields
// untouched.
void Done_GameController::SetAnimationByLevelAndWave(EnemyLevel1_2& SinhGa, int Level, int wave) {
    const XEPCHUAN* x = WaveLooks(Level, wave);
    if (!x) return;
    SinhGa.instan = x->CachXepEnemy;
    SinhGa.saukhino = x->SetToEgg;
}

void Done_GameController::SetAnimationMeteorite(taothienthach& SinhGa, int Level, int wave) {
    const XEPCHUAN* x = WaveLooks(Level, wave);
    if (!x) return;
    SinhGa.SetColor = x->SetToMeteorite;
    SinhGa.SetEgg = x->SetToMeteoriteIfEgg;
}

// Kind 0 asks for no change. For any other kind, both the index and its list pointer are checked
// before the list is used.
void Done_GameController::SetSkinToEnemy(EnemyLevel1_2& SinhGa, int sohieu) {
    if (sohieu == 0) return;
    if (sohieu < 0 || sohieu >= static_cast<int>(xepmau.size()) || !xepmau[sohieu].CachXepEnemy) {
        Log::Error(kWho, "formation kind ", sohieu, " has no looks; the wave keeps the template look");
        return;
    }
    const auto& looks = xepmau[sohieu].CachXepEnemy;
    SinhGa.instan = looks;
    if (!SinhGa.istrung) return;
    // The eggs wear the egg look; the chicks they hatch into keep the kind's own look, and the
    // kind's records stay as they are for its later waves.
    SinhGa.saukhino = looks;
    // This copies the records, not just the pointer, because the loop below writes to them. Only
    // three fields take the egg's values; the rest of each record stays that of the kind. saukhino
    // was set first and still points to the unmodified list.
    auto eggs = std::make_shared<std::vector<Point_Instantiate>>(*looks);
    for (Point_Instantiate& egg : *eggs) {
        egg.animationName = SinhGa.egg_example.animationName;
        egg.mySkinName = SinhGa.egg_example.mySkinName;
        egg.type_enemy = SinhGa.egg_example.type_enemy;
    }
    SinhGa.instan = std::move(eggs);
}

// A number outside 1 to 50 leaves thisWave alone and returns it. A number inside the range
// replaces thisWave even when nothing matches: asking for 12 on an object without a formation 12
// sets it to null and returns null. If two formations share a number, the first one listed wins.
Type_Of_Wave* Done_GameController::interfaceWave(int a, GameObject* wave) {
    if (a < 1 || a > 50) return thisWave;
    Type_Of_Wave* found = nullptr;
    if (wave) {
        std::vector<Type_Of_Wave*> formations;
        wave->GetComponents<Type_Of_Wave>(formations);
        for (Type_Of_Wave* f : formations) {
            if (f->TypeNumber() == a) {
                found = f;
                break;
            }
        }
    }
    thisWave = found;
    return found;
}

void Done_GameController::BeGinCounttoRate() { isCountRate = true; }

bool Done_GameController::GetNew() const { return isNewLevel; }

int Done_GameController::GetCoin() const { return tiencong; }
