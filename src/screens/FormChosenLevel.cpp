/*
 * Builds the campaign's level buttons once and repaints them from stored progress. SetAwake starts
 * Build, which waits a frame, clones the buttons into allLV and points man1 at the first and
 * cacmanchoi at those after it. Mokhoa uses these shared refs to unlock, colour and highlight,
 * moves the plane marker and ends with SetLine. Build has to finish first, because until then
 * allLV holds no buttons to paint.
 */
#include "screens/FormChosenLevel.h"

#include <string>

#include "battle/Done_GameController.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/TextMesh.h"
#include "platform/store/Store.h"

using namespace platform;

namespace {

// Children of a level button, by index.
constexpr int kReached = 0;
constexpr int kLocked = 1;
constexpr int kNumber = 2;
constexpr int kBossBadge = 3;
constexpr int kStars = 4;

// Gives null for a null object or an index past the last child, so lookups can be nested without
// testing the middle step, as in Highlight. The index must not be negative.
GameObject* ChildOf(GameObject* o, int i) {
    if (!o || i >= o->transform().childCount()) return nullptr;
    return &o->transform().GetChild(i)->gameObject();
}

void Show(GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

void Paint(GameObject* o, const Color& c) {
    if (!o) return;
    if (auto* s = o->GetComponent<SpriteRenderer>()) s->color = c;
    if (auto* t = o->GetComponent<TextMesh>()) t->color = c;
}

GameObject* Highlight(GameObject* button) { return ChildOf(ChildOf(button, kReached), 1); }

GameObject* StarOf(GameObject* button, int which) { return ChildOf(ChildOf(button, kStars), which); }

}  // namespace

void FormChosenLevel::SetAwake() {
    controller = Done_GameController::Current;
    StartRoutine(Build());
}

Routine FormChosenLevel::Build() {
    co_await NextFrame();
    // The template is scaled in place, so a second Build would multiply z again, besides cloning
    // another set of buttons.
    for (auto& p : formOfPosition) p.z *= Done_GameController::heSoTiLeManHinh;
    // Each run of 12 buttons reuses the template points, shifted along x: index 13 takes point 1
    // moved by 1 * jumpPositon, 25 by default.
    for (int i = 0; i < static_cast<int>(transformOfLevelBtn.size()); ++i)
        transformOfLevelBtn[i] = formOfPosition[i % kTemplatePoints] +
                                 Vector3(static_cast<float>(i / kTemplatePoints) * jumpPositon, 0.0f, 0.0f);
    if (!formOfLv || !ParentOfLv) {
        Log::Error("Campaign map: no level button template or parent; the map stays empty");
        co_return;
    }
    for (int d = 0; d < static_cast<int>(allLV.size()); ++d) {
        GameObject& button = Clone(*formOfLv, &ParentOfLv->transform());
        button.SetActive(true);
        button.transform().SetLocalPosition(transformOfLevelBtn[d]);
        button.SetName(std::to_string(d + 1));
        if (auto* number = ChildOf(&button, kNumber) ? ChildOf(&button, kNumber)->GetComponent<TextMesh>() : nullptr) {
            number->text = std::to_string(d + 1);
            number->color = Grey();
            number->sortingOrder = 5;
        }
        for (int s = 0; s < 3; ++s) Paint(StarOf(&button, s), Grey());
        if (auto* face = ChildOf(&button, kReached) ? ChildOf(&button, kReached)->GetComponent<SpriteRenderer>() : nullptr)
            face->SetSprite(sprite[d % 4]);
        // Every fourth button, indexes 3, 7, 11 and so on, gets the boss badge, and its stars are
        // moved.
        if (d % 4 == 3) {
            Show(ChildOf(&button, kBossBadge), true);
            if (GameObject* stars = ChildOf(&button, kStars)) stars->transform().SetLocalPosition(Vector3(-0.5f, 0.0f, 0.0f));
        }
        allLV[d] = &button;
    }
    // The first button is opened here whatever the progress, because Mokhoa unlocks only
    // cacmanchoi, which starts at the second button.
    Show(ChildOf(allLV[0].get(), kReached), true);
    Show(ChildOf(allLV[0].get(), kLocked), false);
    man1 = allLV[0];
    for (int i = 0; i < static_cast<int>(cacmanchoi.size()); ++i)
        cacmanchoi[i] = i + 1 < static_cast<int>(allLV.size()) ? allLV[i + 1] : Ref<GameObject>();
    // One boss figure serves four levels: index 7 puts figure 7 / 4 = 1 two units to the right of
    // button 8.
    for (int d = 3; d < kLevels; d += 4) {
        GameObject* figure = ChildOf(ShowBoss.get(), d / 4);
        if (!figure || !allLV[d]) continue;
        figure->transform().SetPosition(allLV[d]->transform().position() + Vector3(2.0f, 0.0f, 0.0f));
        Paint(figure, Grey());
    }
    Setvitrimaybay();
}

// Slot 0 is the plane's place at progress 0, and slot n from 1 to 60 holds the position of the
// button numbered n: slot 7 reads cacmanchoi[5], which is allLV[6]. The slots are copies, so
// Mokhoa refreshes them before it moves the plane.
void FormChosenLevel::Setvitrimaybay() {
    if (vitrimaybay.size() < kLevels + 1) vitrimaybay.resize(kLevels + 2);
    vitrimaybay[0] = Vector3(0.0f, -6.0f, 0.0f);
    if (man1) vitrimaybay[1] = man1->transform().position();
    for (int n = 2; n <= kLevels; ++n) {
        const int i = n - 2;
        if (i < static_cast<int>(cacmanchoi.size()) && cacmanchoi[i]) vitrimaybay[n] = cacmanchoi[i]->transform().position();
    }
}

int FormChosenLevel::Progress() {
    const int stored = Store::GetInt("level_name");
    if (stored > kLevels && stored <= kLevels + 1) {
        // Only a damaged save reaches 61: the map has 60 buttons to paint.
        Log::Warning("Campaign map: stored level_name ", stored, " is past the last level; painted as ", kLevels);
        return kLevels;
    }
    return stored;
}

void FormChosenLevel::Mokhoa() {
    const int L = Progress();
    if (L == 0) {
        Show(Highlight(man1.get()), true);
        Setvitrimaybay();
        if (maybay) maybay->transform().SetPosition(vitrimaybay[0]);
    } else if (L >= 1 && L <= kLevels + 1) {
        // With L = 5 this opens cacmanchoi[0] to [4], the buttons numbered 2 to 6, and clears
        // their highlights. Only the frontier, button 6, is highlighted again further down.
        for (int i = 0; i < L && i < static_cast<int>(cacmanchoi.size()); ++i) {
            GameObject* b = cacmanchoi[i].get();
            Show(ChildOf(b, kLocked), false);
            Show(ChildOf(b, kReached), true);
            Show(Highlight(b), false);
        }
        for (int i = 0; i <= L && i < static_cast<int>(allLV.size()); ++i) {
            Paint(ChildOf(allLV[i].get(), kNumber), Color::white());
            // A figure turns white with the first level of its four, so index 4 lights figure 1.
            // Index 60 is left out, since Build places figures 0 to 14 only.
            if (i <= kLevels - 1) Paint(ChildOf(ShowBoss.get(), i / 4), Color::white());
        }
        for (int i = 0; i < L && i < static_cast<int>(allLV.size()); ++i) Paint(StarOf(allLV[i].get(), 0), Star());
        for (int i = 0; i < kLevels && i < static_cast<int>(allLV.size()); ++i) {
            // These keys end in the zero-based index: "level_name_hard4" lights the second star of
            // button 5.
            if (Store::HasKey("level_name_hard" + std::to_string(i))) Paint(StarOf(allLV[i].get(), 1), Star());
            if (Store::HasKey("level_name_hell" + std::to_string(i))) Paint(StarOf(allLV[i].get(), 2), Star());
        }
        if (L - 1 < static_cast<int>(cacmanchoi.size())) Show(Highlight(cacmanchoi[L - 1].get()), true);
        Setvitrimaybay();
        if (maybay && L + 1 < static_cast<int>(vitrimaybay.size())) maybay->transform().SetPosition(vitrimaybay[L + 1]);
    }
    SetLine();
}

void FormChosenLevel::SetLine() {
    const int L = Progress();
    for (auto* line : {&Dark, &normal, &light_line})
        if (*line) (*line)->sortingOrder = 3;
    if (Dark) {
        Dark->SetPositionCount(static_cast<int>(allLV.size()));
        for (int k = 0; k < static_cast<int>(allLV.size()); ++k)
            if (allLV[k]) Dark->SetPosition(k, allLV[k]->transform().localPosition());
    }
    if (L > kLevels + 1) return;
    // With L = 5, normal joins buttons 1 to 5 and light_line buttons 1 to 4, which is why it has
    // one point fewer.
    if (normal) normal->SetPositionCount(L);
    if (L < 2) return;
    if (light_line) light_line->SetPositionCount(L - 1);
    for (int k = 0; k < L && k < static_cast<int>(allLV.size()); ++k) {
        if (!allLV[k]) continue;
        if (normal) normal->SetPosition(k, allLV[k]->transform().localPosition());
        if (light_line && k <= L - 2) light_line->SetPosition(k, allLV[k]->transform().localPosition());
    }
}

void FormChosenLevel::SetVitriMap() { StartRoutine(ScrollLater()); }

Routine FormChosenLevel::ScrollLater() {
    co_await Seconds(0.1f);
    // Progress is read after the wait; a value of 10 gives y = -950.
    if (Scroll) Scroll->SetAnchoredPosition(Vector2(0.0f, -95.0f * static_cast<float>(Progress())));
}
