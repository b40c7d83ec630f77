/*
 * Runs when a wave's title activates: it derives the wave's number from the title's siblings,
 * passes it to the warning and may spawn an obstacle row. A number of 0 ends the event before
 * either happens.
 */
#include "scene/WaveTitleEvent.h"

#include <algorithm>

#include "battle/Done_GameController.h"
#include "enemies/Canhbao.h"
#include "enemies/Each_Indifferent.h"
#include "enemies/LV1_W1_ALL.h"
#include "enemies/Type_Of_Wave.h"
#include "foundation/ObjectPool.h"

using namespace platform;

namespace scene {

int WaveTitleEvent::WaveNumber() const {
    const Transform* wave = transform().parent();
    // The title must be child 0 and the formation child 2, so reordering a wave's children
    // silences the warning.
    if (!wave || wave->childCount() < 3 || wave->GetChild(0) != &transform()) return 0;
    const auto* formation = wave->GetChild(2)->gameObject().GetComponent<LV1_W1_ALL>();
    const auto* numbered = dynamic_cast<const Type_Of_Wave*>(formation);
    if (!numbered) return 0;
    // The test levels store their level number, the others the formation number.
    const Done_GameController* c = Done_GameController::Current;
    // With mandangchon at 4 this returns 5, whatever the formation holds.
    if (c && (c->typePlay == TypePlay::testWave || c->typePlay == TypePlay::testFighter)) return c->mandangchon + 1;
    return numbered->TypeNumber();
}

void WaveTitleEvent::OnActivate() {
    const int number = WaveNumber();
    if (number == 0) return;
    if (canhbao) {
        canhbao->SetSoHieuWave(number);
        canhbao->CanhBao();
    }
    if (!row || std::find(rowKinds.begin(), rowKinds.end(), number) == rowKinds.end()) return;
    const Done_GameController* c = Done_GameController::Current;
    // In the test modes number is a level number, so a match in rowKinds would be accidental.
    if (c && (c->typePlay == TypePlay::testWave || c->typePlay == TypePlay::testFighter)) return;
    if (auto* obstacles = ObjectPool::Spawn(row->GetComponent<Each_Indifferent>(), rowAt)) obstacles->SpawBorder(rowRate);
}

}  // namespace scene
