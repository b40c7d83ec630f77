/*
 * Runs the same unlock steps for two modes, with a Mode struct and member-function pointers
 * choosing the fields and handlers. On activation a mode already unlocked in the store has its
 * cover hidden; otherwise Cover shows it as locked or as ready to unlock. OkBoss or OkEndless then
 * starts a chain driven by skeleton events: the lock plays Ready, NextAnim starts Open, and End
 * removes the cover and writes the store key. The chain writes nothing before End, so an unlock
 * cut short can be offered again.
 */
#include "screens/TutorialBoss.h"

#include "battle/Done_GameController.h"
#include "foundation/PopupPaper.h"
#include "platform/audio/AudioSource.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/store/Store.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/FormCampaign.h"

using namespace platform;

namespace {

void SetShown(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

void SetShown(Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}

}  // namespace

TutorialBoss::Mode TutorialBoss::BossMode() const {
    return {TutorialBossPanel.get(), InfoPanelBoss.get(), LockBoss.get(), LockBossOnbtn.get(),
            BtnTutorialBoss.get(), DarkOnBtnBoss.get()};
}

TutorialBoss::Mode TutorialBoss::EndlessMode() const {
    return {TutorialEndlessPanel.get(), InfoPanelEndless.get(), LockEndless.get(), LockEndlessOnbtn.get(),
            BtnTutorialEndless.get(), DarkOnBtnEndless.get()};
}

// Sets the starting fields first, since Initialize(true) comes up with them. Only a name equal to
// Idle loops, so Ready and Open, when named differently, run once.
void TutorialBoss::Play(SkeletonGraphic* graphic, const std::string& animation) {
    if (!graphic) return;
    graphic->startingAnimation = animation;
    graphic->startingLoop = animation == Idle;
    graphic->Initialize(true);
}

void TutorialBoss::OnCreate() {
    Play(LockEndlessOnbtn.get(), Idle);
    Play(LockBossOnbtn.get(), Idle);
    // The large locks stay hidden until StartUnlock shows one; both are placed at Mid when it is
    // set.
    for (SkeletonGraphic* lock : {LockEndless.get(), LockBoss.get()}) {
        if (!lock) continue;
        lock->gameObject().SetActive(false);
        if (Mid) lock->transform().SetPosition(Mid->position());
    }
    if (BtnTutorialBoss && Boss) BtnTutorialBoss->transform().SetPosition(Boss->position());
    if (BtnTutorialEndless && Endless) BtnTutorialEndless->transform().SetPosition(Endless->position());
}

void TutorialBoss::OnActivate() {
    // Boss mode.
    if (Store::HasKey("TutorialBossLv4")) {
        SetShown(TutorialBossPanel.get(), false);
        SetShown(InfoPanelBoss.get(), false);
    } else {
        Cover(BossMode(), kBossLevel, &TutorialBoss::ListenBossLock);
    }
    // Endless mode: a player with a best wave has played it already.
    if (!Store::HasKey("TutorialEndless") && Store::GetInt("highscore200") == 0) {
        Cover(EndlessMode(), kEndlessLevel, &TutorialBoss::ListenEndlessLock);
    } else {
        Store::SetInt("TutorialEndless", 1);
        SetShown(TutorialEndlessPanel.get(), false);
        SetShown(InfoPanelEndless.get(), false);
    }
}

// Sets a covered mode to ready or locked. With unlockLevel 4, a stored level of 3 leaves it
// locked, with listenLock answering the button, while 4 shows the information panel and plays
// Ready on the button's lock.
void TutorialBoss::Cover(const Mode& m, int unlockLevel, void (TutorialBoss::*listenLock)()) {
    SetShown(m.panel, true);
    // Any progress past the mode's level still unlocks it: a player who got there without
    // seeing the moment (a skipped screen, an older save) is never locked out.
    if (Store::GetInt("level_name") >= unlockLevel) {
        if (controller && controller->formCampaign && controller->formCampaign->darkChoiceLevel)
            controller->formCampaign->darkChoiceLevel->SetActive(false);
        SetShown(m.info, true);
        SetShown(m.dark, true);
        // Drops the locked-mode listener added by an earlier opening, so the button stops showing
        // that notice once the level is reached.
        if (m.button) m.button->onClick.RemoveAllListeners();
        Play(m.lockOnButton, Ready);
    } else {
        SetShown(m.info, false);
        SetShown(m.dark, false);
        if (m.button) {
            // One listener, however often the screen opens.
            m.button->onClick.RemoveAllListeners();
            Ref<TutorialBoss> self(this);
            m.button->onClick.AddListener([self, listenLock] {
                if (self) (self.get()->*listenLock)();
            });
        }
        Play(m.lockOnButton, Idle);
    }
}

// Passes each named skeleton event to the given handler. Callers run Play first, because the state
// to listen on is taken from the graphic as Play leaves it.
void TutorialBoss::Listen(SkeletonGraphic* lock, void (TutorialBoss::*handler)(const std::string&)) {
    if (!lock || !lock->valid()) return;
    Ref<TutorialBoss> self(this);
    lock->state().AddEventListener(
        [self, handler](TrackEntry&, const SkeletonEvent& e) {
            if (self && e.data) (self.get()->*handler)(e.data->name);
        },
        this);
}

// Common start of both unlocks: swaps the information panel for the large lock, plays Ready, and
// makes handler the first link of the event chain.
void TutorialBoss::StartUnlock(SkeletonGraphic* lock, GameObject* info,
                               void (TutorialBoss::*handler)(const std::string&)) {
    SetShown(info, false);
    SetShown(lock, true);
    if (source) source->Play();
    Play(lock, Ready);
    Listen(lock, handler);
}

void TutorialBoss::OkBoss() { StartUnlock(LockBoss.get(), InfoPanelBoss.get(), &TutorialBoss::HandleEvent); }

void TutorialBoss::HandleEvent(const std::string& event) {
    // Other events in the animation are ignored; NextAnim alone moves the lock from Ready to Open.
    if (event != NextAnim) return;
    Play(LockBoss.get(), Open);
    Listen(LockBoss.get(), &TutorialBoss::HandleEvent2);
}

void TutorialBoss::HandleEvent2(const std::string& event) {
    if (event != End) return;
    if (LockBoss) LockBoss->startingAnimation = End;
    SetShown(TutorialBossPanel.get(), false);
    SetShown(LockBoss.get(), false);
    // Written only at the End event, so from the next activation on the cover stays hidden.
    Store::SetInt("TutorialBossLv4", 1);
    SetShown(EffectBoss.get(), true);
}

void TutorialBoss::ListenBossLock() { ShowLockMode(language ? language->LockModeBoss : std::string()); }

void TutorialBoss::OkEndless() {
    StartUnlock(LockEndless.get(), InfoPanelEndless.get(), &TutorialBoss::HandleEventEndless);
}

// Mirrors HandleEvent for the endless lock, with HandleEvent2Endless as the next link.
void TutorialBoss::HandleEventEndless(const std::string& event) {
    if (event != NextAnim) return;
    Play(LockEndless.get(), Open);
    Listen(LockEndless.get(), &TutorialBoss::HandleEvent2Endless);
}

void TutorialBoss::HandleEvent2Endless(const std::string& event) {
    if (event != End) return;
    if (LockEndless) LockEndless->startingAnimation = End;
    SetShown(LockEndless.get(), false);
    SetShown(TutorialEndlessPanel.get(), false);
    // The same key that OnActivate writes for a player who already has a best wave.
    Store::SetInt("TutorialEndless", 1);
    SetShown(EffectEndless.get(), true);
}

void TutorialBoss::ListenEndlessLock() { ShowLockMode(language ? language->LockModeEndless : std::string()); }

// Shared notice for both locked modes. Without a language object the text is empty, but the notice
// still opens.
void TutorialBoss::ShowLockMode(const std::string& text) {
    SetShown(LockMode.get(), true);
    if (LockModetxt) LockModetxt->SetText(text);
}
