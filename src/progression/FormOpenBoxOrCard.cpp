/*
 * Plays the opening show for a box or a card as a chain in which each step starts the next.
 * HieuUng runs beforehand: it fills the slots and stores the kind, which later picks the branch.
 * Open then starts MoveStep1, and Slide calls each following step when its tween completes, until
 * MoveStep3 hands over to Mohop for a box or OpenCandy for a card. From there the skeleton's
 * animation events drive the reveal, through HandleEvent or through HandleEvent2 and its timed
 * routine. Claim hides what was revealed and closes the form.
 */
#include "progression/FormOpenBoxOrCard.h"

#include "battle/Done_GameController.h"
#include "foundation/LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/FormCardTransform.h"
#include "progression/FormFighter.h"
#include "screens/UIcontroler.h"

using namespace platform;

namespace {

void Show(const Ref<GameObject>& o, bool on) {
    if (o) o->SetActive(on);
}

void Play(const Ref<AudioSource>& s) {
    if (s) s->Play();
}

Done_GameController* Controller() { return Done_GameController::Current; }

}  // namespace

void FormOpenBoxOrCard::OnCreate() {
    if (chande) chandeRect_ = chande->transform().localPosition();
    if (skeletonGraphic) boxRect_ = skeletonGraphic->transform().localPosition();
    if (candy) cardRect_ = candy->transform().localPosition();
}

// Ranges are inclusive, and whatever they leave out, such as 12 to 20, negatives or 28 and up,
// falls through to 0.5. Prize 7 sits between two 0.4 ranges but keeps full size.
float FormOpenBoxOrCard::PrizeScale(int prize) {
    if (prize == 0 || prize == 1 || prize == 7) return 1.0f;
    if ((prize >= 2 && prize <= 6) || (prize >= 8 && prize <= 11)) return 0.4f;
    if (prize >= 21 && prize <= 27) return 2.2f;
    return 0.5f;
}

void FormOpenBoxOrCard::HieuUng(int prize, int slot, int amount, CardOrBox kind) {
    // Stored before the slot check, so even a call with a bad slot decides which branch the show
    // takes.
    cardOrBox = kind;
    if (slot < 0 || slot >= kSlots) {
        Log::Warning("Opening screen: there is no slot ", slot, " for prize ", prize);
        return;
    }
    if (anhKhung[slot]) anhKhung[slot]->sprite = anhKhungGoc;
    if (Image* picture = image[slot].get()) {
        // A prize without a picture keeps the sprite the slot already had; the sizing and the
        // amount below are still applied.
        if (prize >= 0 && prize < static_cast<int>(anh.size()))
            picture->sprite = anh[prize];
        else
            Log::Warning("Opening screen: no picture for prize ", prize);
        // The size is taken from the sprite, so this has to follow the sprite change. The scale
        // then multiplies that native size: prize 3 is drawn at 0.4 of it.
        picture->SetNativeSize();
        const float s = PrizeScale(prize);
        picture->transform().SetLocalScale(Vector3(s, s, s));
    }
    const float flowerScale = kind == CardOrBox::box ? 1.0f : 2.5f;
    if (flower) flower->transform().SetLocalScale(Vector3(flowerScale, flowerScale, flowerScale));
    // Slot 1 is recoloured whichever slot is being filled, because it is the one slot the card
    // reveal shows.
    if (text[1]) text[1]->SetColor(kind == CardOrBox::box ? Color::white() : colorText);
    if (text[slot]) text[slot]->SetText("+ " + std::to_string(amount));
}

void FormOpenBoxOrCard::Open() {
    FormBase::Open();
    Show(chande, true);
    // Gives the box its closed-box start for the slide; Mohop sets the animation again by box kind
    // before it plays.
    if (skeletonGraphic) skeletonGraphic->startingAnimation = idle[2];
    if (txtShowCard) {
        // The line is prepared here but stays hidden until DelayShowClaim turns it on, so it does
        // not give the card away early.
        txtShowCard->gameObject().SetActive(false);
        const LocalizationManager* words = LocalizationManager::instance;
        std::string name;
        const Done_GameController* c = Controller();
        const UIcontroler* ui = c ? c->UIcontrol.get() : nullptr;
        const FormFighter* hangar = ui ? ui->formFighter.get() : nullptr;
        const FormCardTransform* cards = c ? c->formCardTransform.get() : nullptr;
        // The drawn card's id doubles as the index into the hangar's fighter names. If a form is
        // absent or the id is out of range, the name stays empty and the sentence is still shown.
        if (hangar && cards && cards->idCard >= 0 && cards->idCard < static_cast<int>(hangar->nameFighter.size()))
            name = hangar->nameFighter[cards->idCard];
        txtShowCard->SetText((words ? words->GetLocalizedValue("CongratulationsEarnCard") : std::string()) +
                             "<color=yellow>" + name + "</color>");
    }
    MoveStep1();
}

// Moves the target from where it stands now to the origin of its parent, then calls `next` on this
// form. Callers must therefore set the start position first.
void FormOpenBoxOrCard::Slide(GameObject& target, float duration, void (FormOpenBoxOrCard::*next)()) {
    const Ref<FormOpenBoxOrCard> self(this);
    // The reference is tested when the tween ends, not when it starts, so the chain simply stops
    // if the form is gone by then.
    auto done = [self, next] {
        if (self) (self.get()->*next)();
    };
    // UI objects are tweened by anchored position, so the target ends at its anchor; others use
    // the local position.
    if (RectTransform* rect = target.GetComponent<RectTransform>()) {
        const Ref<RectTransform> r(rect);
        Tweens::To([r] { return r ? r->anchoredPosition() : Vector2(); },
                   [r](Vector2 p) {
                       if (r) r->SetAnchoredPosition(p);
                   },
                   Vector2(0, 0), duration)
            .SetTarget(target)
            .OnComplete(done);
    } else {
        Tweens::LocalMove(target.transform(), Vector3(0, 0, 0), duration).OnComplete(done);
    }
}

void FormOpenBoxOrCard::MoveStep1() {
    // With no pedestal there is no tween to wait for, so the next step is called directly and the
    // show goes on.
    if (!chande) {
        MoveStep2();
        return;
    }
    chande->transform().SetLocalPosition(Vector3(-2000, 0, 0));
    Slide(*chande, 0.2f, &FormOpenBoxOrCard::MoveStep2);
}

void FormOpenBoxOrCard::MoveStep2() {
    SkeletonGraphic* target = cardOrBox == CardOrBox::box ? skeletonGraphic.get() : candy.get();
    if (!target) {
        Log::Warning("Opening screen: no ", cardOrBox == CardOrBox::box ? "box" : "card", " skeleton to show");
        MoveStep3();
        return;
    }
    // Made active here because DelayShowClaim switches the card's object off at the end of each
    // card show.
    target->gameObject().SetActive(true);
    // Starts 2000 units above its resting place, so the slide reads as a 0.4 second drop onto the
    // pedestal.
    target->transform().SetLocalPosition(Vector3(0, 2000, 0));
    Slide(target->gameObject(), 0.4f, &FormOpenBoxOrCard::MoveStep3);
}

void FormOpenBoxOrCard::MoveStep3() {
    if (cardOrBox == CardOrBox::box)
        Mohop();
    else
        OpenCandy();
    if (Done_GameController* c = Controller()) Play(c->OpenBox1);
}

void FormOpenBoxOrCard::Mohop() {
    Log::Debug("VAO DAY");
    if (Done_GameController* c = Controller()) Play(c->OpenBoxOrCardTranformer);
    if (!skeletonGraphic) return;
    // Box kinds 0 and 1 use one pair of animations, 2 for opening and 3 for open; higher kinds use
    // 6 and 7. HandleEvent must keep the same split.
    skeletonGraphic->startingAnimation = STT <= 1 ? idle[2] : idle[6];
    skeletonGraphic->startingLoop = false;
    if (STT >= 0 && STT < static_cast<int>(mySkinName.size())) skeletonGraphic->initialSkinName = mySkinName[STT];
    // The start animation, loop flag and skin are set first because Initialize applies them when
    // it rebuilds the skeleton. The listener is added afterwards, to the state of the rebuilt
    // skeleton.
    skeletonGraphic->Initialize(true);
    if (!skeletonGraphic->valid()) return;
    const Ref<FormOpenBoxOrCard> self(this);
    skeletonGraphic->state().AddEventListener(
        [self](TrackEntry&, const SkeletonEvent& e) {
            if (self) self->HandleEvent(e.name());
        },
        this);
}

void FormOpenBoxOrCard::HandleEvent(const std::string& name) {
    // Other events of the opening animation are ignored; the one named by event1 marks the moment
    // to reveal.
    if (name != event1 || !skeletonGraphic) return;
    // Swaps the one-shot opening for the looping open pose, then shows all the frames, unlike the
    // card branch, which shows one.
    skeletonGraphic->startingAnimation = STT <= 1 ? idle[3] : idle[7];
    skeletonGraphic->startingLoop = true;
    skeletonGraphic->Initialize(true);
    Show(cumAnh, true);
    for (auto& frame : anhKhung)
        if (frame) frame->gameObject().SetActive(true);
    Show(chande, false);
}

void FormOpenBoxOrCard::OpenCandy() {
    if (Done_GameController* c = Controller()) Play(c->OpenBoxOrCardTranformer);
    if (!candy) return;
    candy->startingAnimation = "idle";
    candy->startingLoop = false;
    candy->Initialize(true);
    if (!candy->valid()) return;
    const Ref<FormOpenBoxOrCard> self(this);
    candy->state().AddEventListener(
        [self](TrackEntry&, const SkeletonEvent& e) {
            if (self) self->HandleEvent2(e.name());
        },
        this);
}

void FormOpenBoxOrCard::HandleEvent2(const std::string& name) {
    // The event compared here has the same name as the animation OpenCandy plays. The reveal runs
    // as a routine because it waits between its stages.
    if (name == "idle") StartRoutine(DelayShowClaim());
}

Routine FormOpenBoxOrCard::DelayShowClaim() {
    Show(chande, false);
    if (candy) candy->gameObject().SetActive(false);
    Show(AnimRandom, true);
    // The shuffle effect runs alone for this long. The prize follows at 1.599 seconds, and the
    // text and claim button at about 2 seconds from the start.
    co_await Seconds(1.599);
    Show(AnimRandom, false);
    Show(cumAnh, true);
    // A card show has a single prize, in the middle frame, so its caller must have filled slot 1.
    for (int i = 0; i < kSlots; ++i)
        if (anhKhung[i]) anhKhung[i]->gameObject().SetActive(i == 1);
    co_await Seconds(0.4);
    if (txtShowCard) txtShowCard->gameObject().SetActive(true);
    Show(claim, true);
}

void FormOpenBoxOrCard::Claim() {
    // Hidden again so that the next opening does not begin with the previous prizes in view.
    Show(chande, false);
    Show(cumAnh, false);
    for (auto& frame : anhKhung)
        if (frame) frame->gameObject().SetActive(false);
    Show(claim, false);
    if (Done_GameController* c = Controller()) Play(c->dailyTaskthanhcong);
    Close();
}
