/*
 * Pays the reward of a daily-challenge stage and plays the victory sequence that leads to the next
 * stage. Open draws the card and pays at once, and OpenDelay then only reveals what has already
 * been credited. The stage comes from the challenge form's typeResult, which selects the texts and
 * the follow-up button. StartNextStage moves that value on and sends the player back to choose a
 * fighter.
 */
#include "screens/FormVictoryDaillyChallenger.h"

#include "battle/Done_GameController.h"
#include "foundation/Earn_gift.h"
#include "foundation/LocalizationManager.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "progression/FormTranformer.h"
#include "screens/FormAllButon.h"
#include "screens/FormMenuHome.h"
#include "screens/FormTilleCoinAndGem.h"
#include "screens/ShowVictoryStep1.h"
#include "battle/PlayerControll.h"

using namespace platform;

namespace {

// Without a localization manager the key itself is shown.
std::string Localized(const std::string& key) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(key) : key;
}

void Show(const Ref<GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

void Write(const Ref<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

// With no challenge form set, the stage counts as free.
FormVictoryDaillyChallenger::TypeResult FormVictoryDaillyChallenger::Kind() const {
    return formDailyChalenger ? formDailyChalenger->typeResult : TypeResult::free;
}

void FormVictoryDaillyChallenger::SetNameBoss(const std::string& nameBoss) {
    if (!yourReward) return;
    yourReward->SetText(Localized("beaten1") + "<color=red>" + nameBoss + "</color>" + Localized("beaten2"));
}

void FormVictoryDaillyChallenger::Open() {
    // Payment comes before the animation, so leaving early loses nothing; it also means that every
    // call to Open pays again.
    ShowAndEarnGift(Kind());
    FormBase::Open();
    Show(AllVic, false);
    StartRoutine(OpenDelay());
}

// Despite its place among the display code, this credits the reward. The follow-up buttons and the
// card are hidden first and come back at the end of OpenDelay.
void FormVictoryDaillyChallenger::ShowAndEarnGift(TypeResult t) {
    if (imgCard) imgCard->gameObject().SetActive(false);
    Show(btnx2, false);
    Show(btnX4, false);
    Show(bgrDark, false);
    switch (t) {
        case TypeResult::free:
            Write(dix, Localized("Playagain2"));
            Write(dix2, Localized("ThisTimeYouWillGetX2"));
            break;
        case TypeResult::x2:
            Write(dix, Localized("Playagain4"));
            Write(dix2, Localized("ThisTimeYouWillGetX4"));
            break;
        case TypeResult::x4:
            Write(dix, Localized("ComeBacktomorrow"));
            Write(dix2, "");
            break;
    }
    Show(bgrDark, true);
    // The draw must come before Earn, which credits the card under the nameCard set here.
    RandomTypeCard();
    SetGift();
    Earn();
    if (Done_GameController* c = Done_GameController::Current)
        if (c->RayCastTarget_NoColor) c->RayCastTarget_NoColor->SetActive(false);
}

// The table holds the highest roll of cards 0 to 5, and anything above 93 is card 6. Out of 100
// rolls the cards get 20, 20, 18, 15, 12, 9 and 6. Roll 50 passes 19 and 39 but not 57, giving
// card 2.
int FormVictoryDaillyChallenger::CardOfRoll(int r) {
    static constexpr int kUpTo[] = {19, 39, 57, 72, 84, 93};
    int cardId = 0;
    while (cardId < 6 && r > kUpTo[cardId]) ++cardId;
    return cardId;
}

void FormVictoryDaillyChallenger::RandomTypeCard() {
    // The stored key is a prefix plus the card number, for example "CountCardTranform2"; the
    // transformer form's first entry replaces the prefix when there is one.
    nameCard = "CountCardTranform";
    if (formTranformer && !formTranformer->infoTranforms.empty())
        nameCard = formTranformer->infoTranforms[0].namePrefabCard;
    idCard = CardOfRoll(Random::Range(0, 100));
    nameCard += std::to_string(idCard);
    if (imgCard) imgCard->sprite = sprCardTransform[idCard];
}

void FormVictoryDaillyChallenger::SetGift() {
    if (!formDailyChalenger) return;
    Write(txtCoin, std::to_string(formDailyChalenger->coin));
    Write(txtGem, std::to_string(formDailyChalenger->gem));
    Write(txtCard, std::to_string(formDailyChalenger->card));
}

// Credits first and refreshes afterwards, so that the coin bar and the card view pick up the new
// amounts.
void FormVictoryDaillyChallenger::Earn() {
    if (!formDailyChalenger) return;
    Earn_gift::Earn("gold", formDailyChalenger->coin);
    Earn_gift::Earn("gem", formDailyChalenger->gem);
    Earn_gift::Earn(nameCard, formDailyChalenger->card);
    if (Done_GameController* c = Done_GameController::Current)
        if (c->formCoinGem) c->formCoinGem->UpdateGold();
    if (formTranformer) formTranformer->UpdateCard();
}

// Timeline from opening: the ship leaves at 6 s, the panel appears at 6.5 s, the card animation
// runs from 6.9 s to about 9.03 s, and then the card and buttons appear.
Routine FormVictoryDaillyChallenger::OpenDelay() {
    co_await Seconds(6.0f);
    if (Done_GameController* c = Done_GameController::Current) {
        // Player control is switched off before the tween takes over the ship's position.
        if (c->playerControll) c->playerControll->iscontrol = false;
        if (c->player) {
            Transform& ship = c->player->transform();
            const Vector3 from = ship.position();
            // The ship rises 15 units in one second, still moving when the panel appears. The
            // banner is captured on its own, so closing it does not need the controller.
            Tweens::Move(ship, Vector3(from.x, from.y + 15.0f, 0.0f), 1.0f)
                .SetEase(Ease::Linear)
                .OnComplete([banner = c->showVictoryStep1] {
                    if (banner) banner->Close();
                });
        }
        c->Turn_Off_Fire();
    }
    co_await Seconds(0.5f);
    Show(AllVic, true);
    co_await Seconds(0.4f);
    if (animationCard) animationCard->gameObject().SetActive(true);
    co_await Seconds(2.132f);
    if (animationCard) animationCard->gameObject().SetActive(false);
    if (imgCard) imgCard->gameObject().SetActive(true);
    if (formAll) {
        formAll->Open();
        if (formAll->HomeBtn) formAll->HomeBtn->SetActive(true);
    }
    // A free win offers the x2 stage and an x2 win the x4 stage; after x4 no further stage is
    // offered.
    const TypeResult t = Kind();
    if (t == TypeResult::x2) Show(btnX4, true);
    if (t == TypeResult::free) Show(btnx2, true);
}

void FormVictoryDaillyChallenger::StartNextStage(FormBase& screen, FormDailyChalenger* challenge, TypeResult kind) {
    screen.Close();
    Done_GameController* c = Done_GameController::Current;
    if (!c) return;
    c->HomeBtn();
    if (c->formMenuHome) c->formMenuHome->Close();
    if (!challenge) return;
    // The new stage has to be set before ShowGift and the fighter choice; the next victory reads
    // it through Kind.
    challenge->typeResult = kind;
    challenge->ShowGift();
    c->luachontenman(FormDailyChalenger::kPaidRun);
}
