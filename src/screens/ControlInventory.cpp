/*
 * Fills the inventory panel from the saved store each time the panel is activated. Each section's
 * setter reads its integer keys, turns them into a text or a colour and hands that with a row
 * index to Write or Tint, which walk down the row's children. Nothing is cached, so a count that
 * changes while the panel is open shows only when a setter runs again.
 */
#include "screens/ControlInventory.h"

#include <string>

#include "platform/core/Transform.h"
#include "platform/store/Store.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/ControlSkin.h"

using namespace platform;

namespace {

// Null for an unset list or an index past its children, so a panel with fewer rows than the loops
// expect is filled as far as it goes.
GameObject* Row(const Ref<GameObject>& rows, int k) {
    if (!rows || k < 0 || k >= rows->transform().childCount()) return nullptr;
    return &rows->transform().GetChild(k)->gameObject();
}

GameObject* First(GameObject* o) {
    return o && o->transform().childCount() > 0 ? &o->transform().GetChild(0)->gameObject() : nullptr;
}

void Write(const Ref<GameObject>& rows, int k, const std::string& text) {
    GameObject* label = First(First(Row(rows, k)));
    if (Text* t = label ? label->GetComponent<Text>() : nullptr) t->SetText(text);
}

void Tint(const Ref<GameObject>& rows, int k, const Color& colour) {
    GameObject* picture = First(Row(rows, k));
    if (Image* image = picture ? picture->GetComponent<Image>() : nullptr) image->SetColor(colour);
}

// In the row order of LuckyBox.
constexpr const char* kBoxes[] = {"CountNormalBox", "CountEpicBox", "CountSuperRareBox", "CountMysticBox",
                                  "CountUniqueBox"};

}  // namespace

void ControlInventory::OnActivate() {
    SetBooster();
    SetFighter();
    SetSkin();
    SetPuzzle();
    SetLucKyBox();
}

void ControlInventory::SetBooster() {
    for (int k = 0; k < 11; ++k) {
        const std::string count = std::to_string(Store::GetInt("Present" + std::to_string(k)));
        // Key and row part ways from 5 on: "Present7" goes to row 2 of Boosterbot.
        if (k < 5)
            Write(Boostertop, k, count);
        else
            Write(Boosterbot, k - 5, count);
    }
}

void ControlInventory::SetFighter() {
    for (int i = 0; i < 7; ++i)
        Tint(fighter, i, Store::GetInt("damua" + std::to_string(i)) == 1 ? Color(1, 1, 1, 1) : dark);
}

void ControlInventory::SetSkin() {
    for (int i = 0; i < 7; ++i)
        Tint(Skin, i, Store::GetInt("type" + std::to_string(i)) == 1 ? Color(1, 1, 1, 1) : dark);
}

void ControlInventory::SetPuzzle() {
    const ControlSkin* skins = ControlSkin::controlSkin;
    for (int i = 0; i < 7; ++i) {
        const TungSkin* special = nullptr;
        // Entry 1 of a skin's list is the one counted, so the list needs at least two; otherwise
        // the row reads "0/0".
        if (skins && i < static_cast<int>(skins->myskin.size()) && skins->myskin[static_cast<size_t>(i)].tungSkin.size() > 1)
            special = &skins->myskin[static_cast<size_t>(i)].tungSkin[1];
        const int count = special ? Store::GetInt(special->tenManhSkin) : 0;
        const int needed = special ? special->somanhcanthiet : 0;
        Write(Puzzle_pieces, i, std::to_string(count) + "/" + std::to_string(needed));
    }
}

void ControlInventory::SetLucKyBox() {
    for (int k = 0; k < 5; ++k) Write(LuckyBox, k, std::to_string(Store::GetInt(kBoxes[k])));
}
