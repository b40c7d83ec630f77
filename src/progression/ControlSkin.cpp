/*
 * Runs the skins panel of the fighter hangar: turning the carousel, assembling a look, wearing it
 * and flying a trial with it. `Current` gives the fighter and `sohieu` the look at the centre of
 * its carousel; texts and buttons are redrawn from these and the store. Owned and worn are told by
 * a key's presence, not its value. A turn starts in `Turn` and ends later in `Set1` or `Set2`,
 * with `isMoving` barring another in between. `SkinActive` joins the stored wear key with the
 * trial flags of the live panel.
 */
#include "progression/ControlSkin.h"

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/store/Store.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "progression/FormFighter.h"
#include "screens/FirstPlay.h"
#include "screens/UIcontroler.h"
#include "services/Dorv_Interface.h"

using namespace platform;

namespace {

constexpr int kTrialLevel = 401;
constexpr int kTrialLives = 10000;
constexpr int kTrialBullets = 10;
constexpr int kCentre = 2;

void Show(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

// The index is a slot on screen, not a fixed card: `Set1` and `Set2` reorder the children after a
// turn. A slot that does not exist gives null, which `Light` accepts.
GameObject* Card(GameObject& group, int index) {
    Transform& t = group.transform();
    if (index < 0 || index >= t.childCount()) return nullptr;
    return &t.GetChild(index)->gameObject();
}

// A card's picture is its first child; the picture's first child is the centre marker.
void Light(GameObject* card, const Color& colour, bool marker) {
    if (!card || card->transform().childCount() == 0) return;
    GameObject& picture = card->transform().GetChild(0)->gameObject();
    if (Image* image = picture.GetComponent<Image>()) image->SetColor(colour);
    if (picture.transform().childCount() > 0) picture.transform().GetChild(0)->gameObject().SetActive(marker);
}

}  // namespace

// The stored key decides first, so a worn skin counts even with no panel alive. The trial flag is
// asked only after that, and a fighter outside 0..6 has none.
bool ControlSkin::SkinActive(int fighter, const std::string& wearKey) {
    if (!wearKey.empty() && Store::HasKey(wearKey)) return true;
    const ControlSkin* skins = controlSkin;
    return skins && fighter >= 0 && fighter < kFighters && skins->sohieuskinTamthoi[static_cast<size_t>(fighter)] == 1;
}

bool ControlSkin::SkinActive(int fighter) { return SkinActive(fighter, WearKey(fighter)); }

void ControlSkin::OnCreate() {
    if (controlSkin && controlSkin != this) {
        Log::Warning("Skins: a second skins component on ", gameObject().name(), " removes itself");
        World::Current().Destroy(*this);
        return;
    }
    controlSkin = this;
}

// The panel is built after this component; its cards are laid out once everything exists.
void ControlSkin::OnFirstFrame() {
    if (controlSkin != this) return;
    vitri.clear();
    // Slot positions are read from fighter 2's carousel and serve the other fighters too, so the
    // groups need the same layout. Without that group `vitri` stays empty, and a finished turn no
    // longer moves the end card round.
    if (myskin.size() > 2 && myskin[2].group) {
        Transform& t = myskin[2].group->transform();
        for (int k = 0; k < t.childCount(); ++k) vitri.push_back(t.GetChild(k)->localPosition());
    }
    for (int i = 0; i < kFighters; ++i) {
        if (!HasCarousel(i)) continue;
        GameObject& group = *myskin[static_cast<size_t>(i)].group;
        for (int k = 0; k < group.transform().childCount(); ++k) Light(Card(group, k), dark, false);
        if (GameObject* centre = Card(group, kCentre)) {
            centre->transform().SetLocalScale(Vector3(Scale, Scale, Scale));
            Light(centre, lightt, true);
        }
    }
    UpdateManhGhep();
}

void ControlSkin::OnDestroy() {
    if (controlSkin == this) controlSkin = nullptr;
}

// A hangar index outside 0..6 also becomes 0, so callers index `sohieu` with the result unchecked.
int ControlSkin::Current() const {
    const FormFighter* hangar = UI ? UI->formFighter.get() : nullptr;
    const int i = hangar ? hangar->showing_player : 0;
    return i >= 0 && i < kFighters ? i : 0;
}

bool ControlSkin::HasCarousel(int fighter) const {
    return fighter >= 0 && fighter < static_cast<int>(myskin.size()) && myskin[static_cast<size_t>(fighter)].group;
}

const TungSkin* ControlSkin::Look(int fighter, int look) const {
    if (fighter < 0 || fighter >= static_cast<int>(myskin.size())) return nullptr;
    const std::vector<TungSkin>& looks = myskin[static_cast<size_t>(fighter)].tungSkin;
    return look >= 0 && look < static_cast<int>(looks.size()) ? &looks[static_cast<size_t>(look)] : nullptr;
}

// Built from the skin's owned key: "type3" gives "mactype3", the same as `WearKey(3)`.
// `SkinActive(fighter)` looks under `WearKey`, so the owned key has to keep that form for the two
// to meet.
std::string ControlSkin::WornKey(int fighter) const {
    const TungSkin* special = Look(fighter, 1);
    return special && !special->skinPlayerPreft.empty() ? "mac" + special->skinPlayerPreft : WearKey(fighter);
}

// --- The page ---------------------------------------------------------------------------------

void ControlSkin::OPEN() { OpenSkins(Current()); }

void ControlSkin::OpenSkins(int page) {
    if (skin) {
        skin->SetActive(true);
        Transform& t = skin->transform();
        for (int k = 0; k < t.childCount(); ++k) t.GetChild(k)->gameObject().SetActive(k == page);
    }
    UpdateSkin(sohieu[static_cast<size_t>(Current())]);
    UpdateManhGhep();
}

void ControlSkin::CloseSkins() {
    if (!skin) return;
    skin->SetActive(false);
    Transform& t = skin->transform();
    for (int k = 0; k < t.childCount() && k < kFighters; ++k) t.GetChild(k)->gameObject().SetActive(false);
}

void ControlSkin::UpdateManhGhep() {
    for (int i = 0; i < kFighters; ++i) {
        const TungSkin* special = Look(i, 1);
        const Skin& page = myskin[static_cast<size_t>(i)];
        if (!HasCarousel(i) || !special || !page.SoManhGhep) continue;
        page.SoManhGhep->SetText(std::to_string(Store::GetInt(special->tenManhSkin)) + "/" +
                                 std::to_string(special->somanhcanthiet));
    }
}

// The default look counts as owned; the skin needs its owned key, and until then the assemble area
// replaces the wear area. A look that is not set up leaves the old texts standing.
void ControlSkin::UpdateSkin(int look) {
    const int i = Current();
    if (HasCarousel(i)) {
        const Skin& page = myskin[static_cast<size_t>(i)];
        if (const TungSkin* shown = Look(i, look)) {
            if (page.NameKill) page.NameKill->SetText(shown->nameSkin);
            if (page.Mota) page.Mota->SetText(shown->mota);
        }
        const TungSkin* special = Look(i, 1);
        const bool owned = look != 1 || (special && Store::HasKey(special->skinPlayerPreft));
        Show(page.muaVaGhep, !owned);
        Show(page.MacSkinObject, owned);
    }
    CheckUseSkin(look);
}

void ControlSkin::CheckUseSkin(int look) {
    const int i = Current();
    const Skin& page = myskin[static_cast<size_t>(i)];
    const bool worn = Store::HasKey(WornKey(i));
    // Two cases count as in use: the skin with its wear key stored, and the default look without
    // it. So look 0 with no key hides the wear button and shows `UnUsedSkin`.
    const bool inUse = (look == 1 && worn) || (look == 0 && !worn);
    Show(page.UnUsedSkin, inUse);
    Show(page.hienThiUseSkin, !inUse);
}

void ControlSkin::OpenSkin(int look) {
    const int i = Current();
    const TungSkin* shown = Look(i, look);
    // The default look has no owned key: it is always there.
    const bool owned = !shown || shown->skinPlayerPreft.empty() || Store::HasKey(shown->skinPlayerPreft);
    const Skin& page = myskin[static_cast<size_t>(i)];
    Show(page.MacSkinObject, owned);
    Show(page.muaVaGhep, !owned);
}

// --- Assembling and wearing -----------------------------------------------------------------

void ControlSkin::Ghep(int look) {
    const int i = Current();
    const TungSkin* shown = Look(i, look);
    if (!shown || shown->skinPlayerPreft.empty()) return;
    // A second tap, or a stale button, must not assemble an owned look again.
    if (Store::HasKey(shown->skinPlayerPreft)) {
        OpenSkin(look);
        return;
    }
    // Exactly the needed number is enough: with 50 needed, 49 opens the notice and 50 goes on to
    // store the owned key.
    if (Store::GetInt(shown->tenManhSkin) < shown->somanhcanthiet) {
        Show(thongBaoChuaDuManh, true);
        return;
    }
    Store::SetInt(shown->skinPlayerPreft, 1);
    OpenSkin(look);
    if (look == 1 && i == 6 && Dorv_Interface::Current) Dorv_Interface::Current->LogEventString("UnlockSkinType6");
}

void ControlSkin::MacSkin() {
    const int i = Current();
    // Wearing the default look means taking the skin off. The key is deleted, not set to 0,
    // because readers ask `HasKey` and a stored 0 would still count as worn.
    if (sohieu[static_cast<size_t>(i)] == 1)
        Store::SetInt(WornKey(i), 1);
    else
        Store::DeleteKey(WornKey(i));
    const Skin& page = myskin[static_cast<size_t>(i)];
    Show(page.hienThiUseSkin, false);
    Show(page.UnUsedSkin, true);
}

void ControlSkin::UnUsedSkin() {
    const int i = Current();
    Store::DeleteKey(WornKey(i));
    const Skin& page = myskin[static_cast<size_t>(i)];
    Show(page.hienThiUseSkin, true);
    Show(page.UnUsedSkin, false);
}

void ControlSkin::ThaySkin(int look) { sohieuskinTamthoi[static_cast<size_t>(Current())] = look; }

// --- The carousel -----------------------------------------------------------------------------

void ControlSkin::Next() { Turn(true); }
void ControlSkin::Previous() { Turn(false); }

void ControlSkin::Turn(bool next) {
    // `isMoving` is true while the carousel rests. A tap during a turn is dropped, since new
    // tweens would start from half-way positions and the cards would miss their slots.
    if (!isMoving) return;
    const int i = Current();
    if (!HasCarousel(i)) return;
    if (controller && controller->fly) controller->PlaySound(controller->fly);
    isMoving = false;
    GameObject& group = *myskin[static_cast<size_t>(i)].group;
    if (GameObject* centre = Card(group, kCentre)) {
        Tweens::Scale(centre->transform(), 1.0f, timeMove);
        Light(centre, dark, false);
    }
    // `Next` slides the cards right, so child 1 comes to the centre; `Previous` slides them left
    // and brings in child 3.
    if (GameObject* coming = Card(group, next ? kCentre - 1 : kCentre + 1)) {
        Tweens::Scale(coming->transform(), Scale, timeMove);
        Light(coming, lightt, true);
    }
    const float dx = next ? kStep : -kStep;
    for (int k = 0; k < group.transform().childCount(); ++k) {
        Transform& card = *group.transform().GetChild(k);
        Tweens::LocalMoveX(card, card.localPosition().x + dx, timeMove);
    }
    // The fighter is passed on because the hangar may show another one by the time the cards
    // arrive.
    StartRoutine(next ? Set2(i) : Set1(i));
}

Routine ControlSkin::Set1(int fighter) {
    // With `timeMove` at 0.2 this waits 0.21 seconds, just past the tweens. A card moved round
    // earlier could be pulled back by its own tween.
    co_await Seconds(timeMove + 0.01f);
    if (HasCarousel(fighter)) {
        Transform& t = myskin[static_cast<size_t>(fighter)].group->transform();
        if (t.childCount() > 0 && !vitri.empty()) {
            // After the slide to the left the first card stands one step before the first slot.
            // Sending it to the last slot and the end of the child order makes old child 3 the new
            // child 2, the centre.
            Transform& first = *t.GetChild(0);
            first.SetLocalPosition(vitri.back());
            first.SetAsLastSibling();
        }
    }
    int& shown = sohieu[static_cast<size_t>(fighter)];
    shown = shown + 1 > 1 ? 0 : shown + 1;
    UpdateSkin(shown);
    isMoving = true;
}

Routine ControlSkin::Set2(int fighter) {
    co_await Seconds(timeMove + 0.01f);
    if (HasCarousel(fighter)) {
        Transform& t = myskin[static_cast<size_t>(fighter)].group->transform();
        if (t.childCount() > 0 && !vitri.empty()) {
            // The mirror of `Set1`: the last card takes the first slot and becomes child 0, which
            // shifts old child 1 to index 2, the centre.
            Transform& last = *t.GetChild(t.childCount() - 1);
            last.SetLocalPosition(vitri.front());
            last.SetAsFirstSibling();
        }
    }
    int& shown = sohieu[static_cast<size_t>(fighter)];
    shown = shown - 1 < 0 ? 1 : shown - 1;
    UpdateSkin(shown);
    isMoving = true;
}

// --- The test flight --------------------------------------------------------------------------

void ControlSkin::TestFighter(int look) { StartRoutine(BatDau(Current(), look)); }

void ControlSkin::TestFighter() {
    const int i = Current();
    StartRoutine(BatDau(i, sohieu[static_cast<size_t>(i)]));
}

Routine ControlSkin::BatDau(int fighter, int look) {
    const Ref<Done_GameController> battle(controller ? controller.get()
                                                     : firstPlay ? firstPlay->control.get() : nullptr);
    // Tested before anything is hidden, so a flight that cannot start leaves the hangar as it was.
    if (!battle) {
        Log::Error("Skins: no battle controller; the test flight of fighter ", fighter, " does not start");
        co_return;
    }
    if (const FormFighter* hangar = UI ? UI->formFighter.get() : nullptr) Show(hangar->BackGroundFighter, false);
    Show(ShopBTN, false);
    isTestSkin = true;
    if (firstPlay) {
        Show(firstPlay->CAMPAIGN, true);
        Show(firstPlay->menuLevel, false);
    }
    battle->luachontenman(kTrialLevel);
    co_await NextFrame();
    // The battle may go away during a pause, so the reference is tested again after each one.
    if (!battle) co_return;
    // The trial flag, lives and bullets are written before `Khoidong`, so it runs with them in
    // place.
    sohieuskinTamthoi[static_cast<size_t>(fighter)] = look == 1 ? 1 : 0;
    battle->mang = kTrialLives;
    battle->dan = kTrialBullets;
    battle->Khoidong();
    co_await Seconds(4.0f);
    if (!battle) co_return;
    battle->Translate_Type_Player(fighter);
}
