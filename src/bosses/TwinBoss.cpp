/*
 * Keeps the state of a fight against two twins that stand for one boss. CollectTwins finds their
 * parts, ResetTwins brings both back with colliders off, and GiveTwinsHealth fills their health
 * and shows the bars. RemoveTwin takes the first loss and records the other twin in BossType2;
 * SurvivorFalls then watches that one, and its fall goes through End to finish the boss itself.
 * CountBoss goes from 2 to 0 along the way.
 */
#include "bosses/TwinBoss.h"

#include <string>

#include "battle/Done_DestroyByContact.h"
#include "battle/Done_GameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"

using namespace platform;

void TwinBoss::VisitRefs(RefVisitor& v) {
    BaseBoss::VisitRefs(v);
    v(TwentBoss);
    v(collider2D_1);
    v(collider2D_2);
    v(done_DestroyByContact_2);
    v(partical);
    v(thanhmau);
}

float TwinBoss::TwinHealth(int i) const {
    const Done_DestroyByContact* h = done_DestroyByContact_2[static_cast<size_t>(i)].get();
    // A twin without a health component counts as having 0, so it is below any positive floor.
    return h ? h->GetCurrentHealth() : 0.0f;
}

void TwinBoss::CollectTwins() {
    collider2D_1 = GetComponent<Collider2D>();
    for (size_t i = 0; i < 2; ++i) {
        GameObject* twin = TwentBoss[i].get();
        if (!twin) {
            WarnOnce("twin " + std::to_string(i), "is missing");
            continue;
        }
        collider2D_2[i] = twin->GetComponent<Collider2D>();
        // A health reference that is already set is kept; only an empty one is looked up.
        if (!done_DestroyByContact_2[i]) done_DestroyByContact_2[i] = twin->GetComponent<Done_DestroyByContact>();
    }
}

void TwinBoss::SetTwinCollidersEnabled(bool on) const {
    for (const auto& c : collider2D_2)
        if (c) c->SetEnabled(on);
}

void TwinBoss::ResetTwins() {
    // The boss's own collider goes off along with the twins'; hits stay off until
    // SetTwinCollidersEnabled turns the twins' back on.
    if (collider2D_1) collider2D_1->SetEnabled(false);
    SetTwinCollidersEnabled(false);
    for (auto& twin : TwentBoss)
        if (twin) twin->SetActive(true);
    for (auto& effect : partical)
        if (effect) effect->SetActive(false);
    for (auto& bar : thanhmau)
        if (bar) bar->SetActive(false);
    CountBoss = 2;
}

void TwinBoss::GiveTwinsHealth(float first, float second) {
    const float health[2] = {first, second};
    for (size_t i = 0; i < 2; ++i) {
        if (done_DestroyByContact_2[i]) done_DestroyByContact_2[i]->SetHealthToBoss(health[i]);
        if (thanhmau[i]) thanhmau[i]->SetActive(true);
    }
}

// Any value but 1 means twin 0.
GameObject* TwinBoss::Survivor() const { return TwentBoss[static_cast<size_t>(BossType2 == 1 ? 1 : 0)].get(); }

void TwinBoss::RemoveTwin(int i) {
    --CountBoss;
    if (Done_DestroyByContact* h = done_DestroyByContact_2[static_cast<size_t>(i)].get()) h->SetCurrentHealth(kTwinFloor);
    GameObject* twin = TwentBoss[static_cast<size_t>(i)].get();
    if (twin) twin->SetActive(false);
    if (GameObject* effect = partical[0].get()) {
        // One effect serves either twin, so it is moved to the lost one before it is shown.
        if (twin) effect->transform().SetPosition(twin->transform().position());
        effect->SetActive(true);
    }
    if (controller) controller->PlaySound(controller->player_die);
    // Losing twin 0 leaves 1, and losing twin 1 leaves 0.
    BossType2 = 1 - i;
    time = 0.0f;
}

bool TwinBoss::SurvivorFalls(float floor) {
    // Depends on BossType2, so RemoveTwin has to come first. Health equal to the floor still
    // counts as alive.
    if (TwinHealth(BossType2) >= floor) return false;
    --CountBoss;
    if (Done_DestroyByContact* h = done_DestroyByContact_2[static_cast<size_t>(BossType2)].get())
        h->SetCurrentHealth(kTwinFloor);
    if (GameObject* survivor = Survivor()) survivor->SetActive(false);
    End(BossType2);
    return true;
}

void TwinBoss::End(int twin) {
    if (!done) return;
    // Health goes below zero and the effect's position is set before No is called, so both are in
    // place when it runs.
    done->SetCurrentHealth(-1.0f);
    if (GameObject* t = TwentBoss[static_cast<size_t>(twin)].get()) done->positionOfEffect_if_miniBosss = t->transform().position();
    done->No();
}
