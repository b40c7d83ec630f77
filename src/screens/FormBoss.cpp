/*
 * Drives the boss selection screen: arrows, taps and page drags set showing_boss, then OpenBoss
 * redraws what depends on it. OpenBoss rebuilds star_of_boss through Show_Start, which ends in
 * Isstart for the marks and rewards. The difficulty buttons later read the same flags to choose
 * between starting a fight and showing the lock panel. Unlock_Boss has to run before the first
 * redraw, as it collects the cards and works out how many bosses are open.
 */
#include "screens/FormBoss.h"

#include <string>

#include "battle/Done_GameController.h"
#include "foundation/PopupPaper.h"
#include "platform/core/Log.h"
#include "platform/store/Store.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/NumberFormat.h"
#include "screens/FormCampaign.h"
#include "services/Dorv_Interface.h"

using namespace platform;

namespace {

void Show(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

GameObject* ChildOf(const Ref<GameObject>& o, int i) {
    if (!o || i < 0 || i >= o->transform().childCount()) return nullptr;
    return &o->transform().GetChild(i)->gameObject();
}

}  // namespace

// Once a controller exists, the campaign screen opens and typePlay returns to campaign even if the
// base close found this screen already inactive.
void FormBoss::Close() {
    FormBase::Close();
    Done_GameController* c = Done_GameController::Current;
    if (!c) return;
    c->PlaySound(c->click);
    if (c->formCampaign) c->formCampaign->Open();
    c->typePlay = TypePlay::campaign;
}

void FormBoss::SetRankMode() {
    if (Dorv_Interface* f = Dorv_Interface::Current) f->showRankMode = "Boss";
}

void FormBoss::ShowAutoBossOnClickBoss() {
    if (Done_GameController* c = Done_GameController::Current) c->typePlay = TypePlay::boss;
    SetRankMode();
    showing_boss = 0;
    OpenBoss();
    if (chosenBoss) chosenBoss->GoToPage(0);
}

void FormBoss::Chon_Boss(int n) {
    SetRankMode();
    showing_boss = n;
    OpenBoss();
}

// The pager's current page becomes the boss; without a pager the same boss is drawn again.
void FormBoss::MoveByDragBoss() {
    SetRankMode();
    if (chosenBoss) showing_boss = chosenBoss->currentPage();
    OpenBoss();
}

void FormBoss::OpenEachBoss(int n) {
    showing_boss = n;
    OpenBoss();
}

void FormBoss::NextBoss() {
    // The index moves first because MoveGroupBoss tests the new value: the step from boss 4 to 5
    // is the first that can scroll the row left.
    ++showing_boss;
    MoveGroupBoss(-120.0f);
    OpenBoss();
}

void FormBoss::PreviousBoss() {
    --showing_boss;
    MoveGroupBoss(120.0f);
    OpenBoss();
}

void FormBoss::MoveBar(float x, float) {
    if (ChosenBoss_bar) ChosenBoss_bar->SetValue(x);
}

void FormBoss::Unlock_Boss() {
    typeboss_2_type.clear();
    if (BossContentParent)
        for (int i = 0; i < BossContentParent->childCount(); ++i)
            typeboss_2_type.emplace_back(&BossContentParent->GetChild(i)->gameObject());
    const int cards = static_cast<int>(typeboss_2_type.size());
    const int levels = Store::GetInt("level_name");
    if (levels >= 4) {
        // One boss opens for every four levels: 4 to 7 give 1, 8 gives 2, and 60 gives (60 - 4) /
        // 4 + 1 = 15.
        level_boss_open = (levels - 4) / 4 + 1;
        // The last card is left out here: with 15 cards the loop ends at index 13, and index 14
        // opens below, from level 60.
        for (int i = 0; i < level_boss_open && i < cards - 1; ++i) {
            const Ref<GameObject>& card = typeboss_2_type[i];
            if (!card || card->transform().childCount() < 2) continue;
            card->transform().GetChild(1)->gameObject().SetActive(true);
            card->transform().GetChild(0)->gameObject().SetActive(true);
        }
    }
    if (levels >= 60 && cards >= 15) {
        const Ref<GameObject>& last = typeboss_2_type[14];
        if (last && last->transform().childCount() >= 2) last->transform().GetChild(1)->gameObject().SetActive(true);
    }
}

// The active flag of a card's child 1 is the record that its boss is open. It is read with
// activeSelf because OpenBoss hides the cards not shown, which would make their children inactive
// in the hierarchy.
bool FormBoss::IsOpen(int i) const {
    if (i < 0 || i >= static_cast<int>(typeboss_2_type.size()) || !typeboss_2_type[i]) return false;
    const Transform& card = typeboss_2_type[i]->transform();
    return card.childCount() >= 2 && card.GetChild(1)->gameObject().activeSelf();
}

void FormBoss::OpenBoss() {
    // NextBoss and PreviousBoss rely on their arrows being hidden at the two ends.
    Show(nextBTN, showing_boss + 1 != total_num_boss);
    Show(previousBTN, showing_boss != 0);
    const int cards = static_cast<int>(typeboss_2_type.size());
    // All buttons are reset first, since the selection can jump from any boss to any other. The
    // chosen one then shows its highlight instead of its own image.
    for (int i = 0; i < cards; ++i) {
        if (GameObject* button = ChildOf(listBtnBoss, i)) {
            if (GameObject* highlight = ChildOf(Ref<GameObject>(button), 0)) highlight->SetActive(false);
            if (Image* image = button->GetComponent<Image>()) image->SetEnabled(true);
        }
    }
    if (GameObject* button = ChildOf(listBtnBoss, showing_boss)) {
        if (GameObject* highlight = ChildOf(Ref<GameObject>(button), 0)) highlight->SetActive(true);
        if (Image* image = button->GetComponent<Image>()) image->SetEnabled(false);
    }
    if (static_cast<int>(star_of_boss.size()) < cards) star_of_boss.resize(cards);
    for (int i = 0; i < cards; ++i) {
        if (typeboss_2_type[i]) typeboss_2_type[i]->SetActive(false);
        // Cleared here because Show_Start only sets flags and would otherwise keep old ones.
        star_of_boss[i] = BossBool{};
    }
    if (txtNameOfBoss && popupPaper) {
        const auto& names = popupPaper->NameBoss;
        if (showing_boss >= 0 && showing_boss < static_cast<int>(names.size()))
            txtNameOfBoss->SetText(names[showing_boss]);
    }
    if (showing_boss >= 0 && showing_boss < cards && typeboss_2_type[showing_boss])
        typeboss_2_type[showing_boss]->SetActive(true);
    Show_Start();
}

void FormBoss::Show_Start() {
    if (static_cast<int>(star_of_boss.size()) < level_boss_open) star_of_boss.resize(level_boss_open);
    for (int a = 0; a < level_boss_open; ++a) {
        BossBool& won = star_of_boss[a];
        // The stars build on each other: 2 sets ease and medium, 3 sets all three, and a value
        // outside 1 to 3 sets none.
        const int stars = Store::GetInt("Start_Boss" + std::to_string(a));
        if (stars >= 1 && stars <= 3) won.ease = true;
        if (stars >= 2 && stars <= 3) won.medium = true;
        if (stars == 3) won.hard = true;
    }
    Isstart();
}

// A difficulty already won pays a tenth of the full reward plus 20. Boss 2 on medium pays 1500 +
// 500 * 2 = 2500 at first and 20 + 250 = 270 afterwards. The difficulty indexes kBase directly and
// must be 0 to 2.
float FormBoss::Reward(int difficulty, int s, bool won) {
    static constexpr float kBase[] = {1000.0f, 1500.0f, 2500.0f};
    const float full = kBase[difficulty] + 500.0f * static_cast<float>(s);
    return won ? 20.0f + full * 0.1f : full;
}

void FormBoss::Isstart() {
    const int s = showing_boss;
    // A boss without an entry counts as not won, so it shows the full rewards.
    const BossBool won = s >= 0 && s < static_cast<int>(star_of_boss.size()) ? star_of_boss[s] : BossBool{};
    const bool flags[] = {won.ease, won.medium, won.hard};
    const Ref<GameObject>* marks[] = {&start1, &start2, &start3};
    const Ref<Text>* texts[] = {&coin1, &coin2, &coin3};
    for (int d = 0; d < 3; ++d) {
        Show(*marks[d], flags[d]);
        Show(FirstBonus[d], !flags[d]);
        if (*texts[d]) (*texts[d])->SetText(NumberFormat::Grouped(static_cast<double>(Reward(d, s, flags[d]))));
    }
}

void FormBoss::MoveGroupBoss(float distance) {
    if (!listBtnBoss) return;
    Transform& row = listBtnBoss->transform();
    const Vector3 at = row.localPosition();
    // The row scrolls left only from boss 5 on and right only up to boss 9, each while its
    // position is still inside the limit on that side; otherwise only the selection moves.
    const bool left = distance < 0.0f && showing_boss >= 5 && at.x > -563.0f;
    const bool right = !left && distance > 0.0f && showing_boss <= 9 && at.x < 563.0f;
    if (left || right) Tweens::LocalMoveX(row, at.x + distance, 0.2f);
}

void FormBoss::ChosenBoss() {
    if (Done_GameController* c = Done_GameController::Current) c->luachontenman(501 + showing_boss);
}

void FormBoss::Fight(int start) {
    level_start = start;
    Done_GameController* c = Done_GameController::Current;
    if (!c) return;
    // start counts from 1 and difficulty from 0, so PressHard's 3 becomes 2. It is set before the
    // level is chosen; boss 3 is level 504.
    c->difficulty = start - 1;
    c->luachontenman(501 + showing_boss);
}

void FormBoss::ShowLock(const std::string& text) {
    if (text_of_boss) text_of_boss->SetText(text);
    Show(dark_background, true);
    Show(Panel_of_lock, true);
}

void FormBoss::Press_Easy() {
    if (IsOpen(showing_boss)) {
        Fight(1);
        Store::SetInt("TutorialBossLv4", 1);
        return;
    }
    const std::string easy = popupPaper ? popupPaper->LockingEase : std::string();
    const std::string unlock = popupPaper ? popupPaper->ToUnlock : std::string();
    // The level named matches the rule in Unlock_Boss: boss 2 asks for 4 * 2 + 4 = 12, and 12
    // levels open three bosses, 0 to 2.
    ShowLock(easy + std::to_string(4 * showing_boss + 4) + unlock);
}

void FormBoss::PressMedium() {
    // The flags date from the last OpenBoss, so a newly stored star counts here only after a
    // redraw.
    const bool easyWon = showing_boss >= 0 && showing_boss < static_cast<int>(star_of_boss.size()) &&
                         star_of_boss[showing_boss].ease;
    if (easyWon)
        Fight(2);
    else
        ShowLock(popupPaper ? popupPaper->LockingMedium : std::string());
}

void FormBoss::PressHard() {
    // Needs two stars or more, as only those set medium.
    const bool mediumWon = showing_boss >= 0 && showing_boss < static_cast<int>(star_of_boss.size()) &&
                           star_of_boss[showing_boss].medium;
    if (mediumWon)
        Fight(3);
    else
        ShowLock(popupPaper ? popupPaper->LockingHard : std::string());
}
